#pragma once
// The component registry: what scene content may name.
//
// Each component kind registers, once, its name, its scene-configured fields and the
// operations content binds by name (buttons, delayed calls, routines started by name,
// per-waypoint events, messages):
//
//   ComponentRegistry::global().add<Lamp>("Lamp")
//       .field("interval", &Lamp::interval)      // default: the member's initial value
//       .field("bulb", &Lamp::bulb)              // Ref<GameObject>: an object path in content
//       .op("Toggle", &Lamp::Toggle)             // void()
//       .op("Dim", &Lamp::Dim)                   // void(float)
//       .op("Blink", &Lamp::Blink);              // eng::Routine(): a routine by name
//
// Field values come from JSON. A field's default is the value a freshly made component
// holds. References name objects by path ("Player/Camera"); the loader resolves them.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Value.h"

namespace eng {

class GameObject;
class Transform;

// Finds the objects that content names by path; supplied by whoever loads the content.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    virtual GameObject* resolveObject(std::string_view path) = 0;
};

// Original object -> its copy, for pointing handles inside a spawned template at the copy.
using RemapTable = std::unordered_map<const Object*, Object*>;

// What a field setter reports: empty when the value was taken.
using FieldError = std::string;

namespace detail {
template <class T>
struct FieldCodec;  // defined below for each supported field type
}

// The implicit moves only move texts, a JSON value and two std::functions, none of which
// throws; bugprone-exception-escape follows a throw inside the JSON library.
// NOLINTNEXTLINE(bugprone-exception-escape)
struct FieldInfo {
    std::string name;
    std::string typeName;
    nlohmann::json defaultValue;
    std::function<FieldError(Component&, const nlohmann::json&, ReferenceResolver*)> set;
    std::function<nlohmann::json(const Component&)> get;
    std::function<void(Component&, const RemapTable&)> remap;  // null for plain values
};

struct OpInfo {
    std::string name;
    int arity = 0;                                       // 0 or 1
    std::function<bool(Component&, const Value&)> call;  // false: the argument did not fit
    std::function<Routine(Component&)> routine;          // set for routine operations
};

struct KindInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<Component&(GameObject&)> create;
    std::vector<FieldInfo> fields;
    std::map<std::string, OpInfo, std::less<>> ops;

    const FieldInfo* field(std::string_view fieldName) const;
    const OpInfo* op(std::string_view opName) const;
};

template <class T>
class KindBuilder {
public:
    explicit KindBuilder(KindInfo& info) : info_(info) {}

    template <class F>
    KindBuilder& field(std::string name, F T::*member) {
        using Codec = detail::FieldCodec<F>;
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = Codec::typeName();
        static const T fresh{};
        f.defaultValue = Codec::toJson(fresh.*member);
        f.set = [member](Component& c, const nlohmann::json& j, ReferenceResolver* r) {
            return Codec::fromJson(j, static_cast<T&>(c).*member, r);
        };
        f.get = [member](const Component& c) { return Codec::toJson(static_cast<const T&>(c).*member); };
        if constexpr (Codec::kHasReferences) {
            f.remap = [member](Component& c, const RemapTable& table) {
                Codec::remap(static_cast<T&>(c).*member, table);
            };
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    KindBuilder& op(std::string name, void (T::*fn)()) {
        return addOp(std::move(name), 0, [fn](Component& c, const Value&) {
            (static_cast<T&>(c).*fn)();
            return true;
        });
    }
    KindBuilder& op(std::string name, void (T::*fn)(float)) {
        return addOp(std::move(name), 1, [fn](Component& c, const Value& v) {
            auto f = valueAsFloat(v);
            if (f) (static_cast<T&>(c).*fn)(*f);
            return f.has_value();
        });
    }
    KindBuilder& op(std::string name, void (T::*fn)(int)) {
        return addOp(std::move(name), 1, [fn](Component& c, const Value& v) {
            auto i = valueAsInt(v);
            if (i) (static_cast<T&>(c).*fn)(*i);
            return i.has_value();
        });
    }
    KindBuilder& op(std::string name, void (T::*fn)(bool)) {
        return addOp(std::move(name), 1, [fn](Component& c, const Value& v) {
            auto b = valueAsBool(v);
            if (b) (static_cast<T&>(c).*fn)(*b);
            return b.has_value();
        });
    }
    KindBuilder& op(std::string name, void (T::*fn)(const std::string&)) {
        return addOp(std::move(name), 1, [fn](Component& c, const Value& v) {
            auto s = valueAsText(v);
            if (s) (static_cast<T&>(c).*fn)(*s);
            return s.has_value();
        });
    }
    KindBuilder& op(std::string name, Routine (T::*fn)()) {
        OpInfo o;
        o.name = name;
        o.routine = [fn](Component& c) { return (static_cast<T&>(c).*fn)(); };
        info_.ops[std::move(name)] = std::move(o);
        return *this;
    }

    KindInfo& info() { return info_; }

private:
    KindBuilder& addOp(std::string name, int arity, std::function<bool(Component&, const Value&)> call) {
        OpInfo o;
        o.name = name;
        o.arity = arity;
        o.call = std::move(call);
        info_.ops[std::move(name)] = std::move(o);
        return *this;
    }
    KindInfo& info_;
};

class ComponentRegistry {
public:
    // Kinds are code, not state: one registry for the whole program.
    static ComponentRegistry& global();

    // Registers T under `name` (again: the same kind is returned, its fields and operations
    // are rebuilt). Names are unique; a second type under a taken name is a programmer error.
    template <class T>
    KindBuilder<T> add(const std::string& name) {
        KindInfo& info = slot(name, typeid(T));
        info.fields.clear();
        info.ops.clear();
        info.create = [](GameObject& object) -> Component& { return addTo<T>(object); };
        return KindBuilder<T>(info);
    }

    const KindInfo* find(std::string_view name) const;
    const KindInfo* find(const std::type_info& type) const;
    std::vector<std::string> names() const;

    // Sets `field` of `component` from JSON; the error names the kind and the field.
    FieldError setField(Component& component, std::string_view field, const nlohmann::json& value,
                        ReferenceResolver* resolver = nullptr) const;

private:
    KindInfo& slot(const std::string& name, const std::type_info& type);
    template <class T>
    static Component& addTo(GameObject& object);

    std::map<std::string, std::unique_ptr<KindInfo>, std::less<>> byName_;
    std::unordered_map<std::type_index, KindInfo*> byType_;
};

}  // namespace eng

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"

namespace eng {
template <class T>
Component& ComponentRegistry::addTo(GameObject& object) {
    return object.addComponent<T>();
}
}  // namespace eng
