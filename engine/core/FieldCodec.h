/*
 * Translates component fields to and from JSON, with the codec chosen at compile time from the
 * field's C++ type. Each codec offers a type name, a writer, a reader and a flag saying whether
 * the type can hold references. Readers return an empty error on success and assign the output
 * only once the whole value has been accepted, so a failed read leaves the field as it was. Lists
 * delegate to their element's codec, and references go through a resolver that turns a path into
 * an object. Codecs that can hold references also have a remap step, which points them at
 * replacement objects.
 */
#pragma once
// How registered field types read from and write to JSON content. Included by
// ComponentRegistry.h; add a specialisation here to support a new field type.
#include <string>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace eng {

class GameObject;
class Transform;

namespace detail {

// The library's word for the value's type, used in error texts. It says "number" for whole and
// fractional values alike, so 1.5 in an int field reports "expected a whole number, got number".
inline std::string jsonKind(const nlohmann::json& j) { return j.type_name(); }

template <class T>
FieldError expected(const char* what, const nlohmann::json& j) {
    return std::string("expected ") + what + ", got " + jsonKind(j);
}

// The fallback for any type without a specialisation of its own; the assertion lets only enums
// through. They are stored by number, so renumbering enumerators changes what existing content
// means.
template <class T>
struct FieldCodec {
    static_assert(std::is_enum_v<T>, "unsupported field type: add a FieldCodec specialisation");
    static constexpr bool kHasReferences = false;
    static std::string typeName() { return "enum"; }
    static nlohmann::json toJson(const T& v) { return static_cast<int>(v); }
    static FieldError fromJson(const nlohmann::json& j, T& out, ReferenceResolver*) {
        if (!j.is_number_integer()) return expected<T>("a whole number", j);
        out = static_cast<T>(j.get<int>());
        return {};
    }
};

template <>
struct FieldCodec<bool> {
    static constexpr bool kHasReferences = false;
    static std::string typeName() { return "bool"; }
    static nlohmann::json toJson(bool v) { return v; }
    static FieldError fromJson(const nlohmann::json& j, bool& out, ReferenceResolver*) {
        if (!j.is_boolean()) return expected<bool>("true or false", j);
        out = j.get<bool>();
        return {};
    }
};

template <>
struct FieldCodec<int> {
    static constexpr bool kHasReferences = false;
    static std::string typeName() { return "int"; }
    static nlohmann::json toJson(int v) { return v; }
    static FieldError fromJson(const nlohmann::json& j, int& out, ReferenceResolver*) {
        // Goes by how the number is written: 2 is accepted, 2.0 is refused because the parser
        // holds it as a floating-point value.
        if (!j.is_number_integer()) return expected<int>("a whole number", j);
        // Read wide first so the range can be tested before narrowing: 3000000000 fits a long long
        // and is refused here, where a direct cast to int would change its value.
        const auto wide = j.get<long long>();
        if (wide < INT32_MIN || wide > INT32_MAX) return "whole number out of the 32-bit range";
        out = static_cast<int>(wide);
        return {};
    }
};

// Shared by float and double, which therefore report the same type name. Whole numbers are welcome
// too, so content may write 3 instead of 3.0.
template <class F>
struct RealCodec {
    static constexpr bool kHasReferences = false;
    static std::string typeName() { return "float"; }
    static nlohmann::json toJson(F v) { return v; }
    static FieldError fromJson(const nlohmann::json& j, F& out, ReferenceResolver*) {
        if (!j.is_number()) return expected<F>("a number", j);
        out = j.get<F>();
        return {};
    }
};
template <>
struct FieldCodec<float> : RealCodec<float> {};
template <>
struct FieldCodec<double> : RealCodec<double> {};

template <>
struct FieldCodec<std::string> {
    static constexpr bool kHasReferences = false;
    static std::string typeName() { return "text"; }
    static nlohmann::json toJson(const std::string& v) { return v; }
    static FieldError fromJson(const nlohmann::json& j, std::string& out, ReferenceResolver*) {
        if (!j.is_string()) return expected<std::string>("a text", j);
        out = j.get<std::string>();
        return {};
    }
};

template <int N, class V>
struct VecCodec {
    static constexpr bool kHasReferences = false;
    static std::string typeName() { return "vec" + std::to_string(N); }
    static nlohmann::json toJson(const V& v) {
        nlohmann::json out = nlohmann::json::array();
        for (int i = 0; i < N; ++i) out.push_back(v[i]);
        return out;
    }
    static FieldError fromJson(const nlohmann::json& j, V& out, ReferenceResolver*) {
        // The length must match exactly: [1, 2, 3] is refused for a two-part vector rather than
        // cut short.
        if (!j.is_array() || j.size() != N) return "expected an array of " + std::to_string(N) + " numbers";
        // Filled aside and copied at the end, so [1, 2, "x"] fails without leaving the first two
        // parts in the field.
        V v{};
        for (int i = 0; i < N; ++i) {
            if (!j[static_cast<std::size_t>(i)].is_number()) return "expected an array of numbers";
            v[i] = j[static_cast<std::size_t>(i)].get<float>();
        }
        out = v;
        return {};
    }
};
template <>
struct FieldCodec<glm::vec2> : VecCodec<2, glm::vec2> {};
template <>
struct FieldCodec<glm::vec3> : VecCodec<3, glm::vec3> {};
template <>
struct FieldCodec<glm::vec4> : VecCodec<4, glm::vec4> {};

// Rotations are written as Euler degrees [x, y, z].
template <>
struct FieldCodec<glm::quat> {
    static constexpr bool kHasReferences = false;
    static std::string typeName() { return "rotation"; }
    static nlohmann::json toJson(const glm::quat& q) { return VecCodec<3, glm::vec3>::toJson(toEulerDegrees(q)); }
    static FieldError fromJson(const nlohmann::json& j, glm::quat& out, ReferenceResolver* r) {
        glm::vec3 e{};
        // The three-number reader does the checking and its error passes through unchanged, so
        // four quaternion parts are refused with "expected an array of 3 numbers".
        if (auto err = VecCodec<3, glm::vec3>::fromJson(j, e, r); !err.empty()) return err;
        out = eulerDegrees(e);
        return {};
    }
};

// Looks an object up for a reference field; errors name the path.
FieldError resolvePath(const nlohmann::json& j, ReferenceResolver* resolver, GameObject*& out);
// The same for a component reference, which may also be written "path:Kind"; `named` is then
// that component (else null: the first component of the field's type is taken).
FieldError resolveComponentPath(const nlohmann::json& j, ReferenceResolver* resolver, GameObject*& out,
                                Component*& named);
// The object's type is a template parameter so that getComponent is looked up only when this is
// instantiated; this header itself merely declares GameObject.
template <class T, class G>
T* componentOn(G& object) {
    return object.template getComponent<T>();
}
void remapRef(std::shared_ptr<detail::Anchor>& anchorSlot, const RemapTable& table);

// Holds a reference as text in JSON, or null when it is empty. Reading needs the resolver, since a
// path means nothing without the objects around it.
template <class T>
struct FieldCodec<Ref<T>> {
    static constexpr bool kHasReferences = true;
    static std::string typeName() { return "reference"; }
    static nlohmann::json toJson(const Ref<T>& r) {
        if (!r) return nullptr;
        return describeTarget(r.get());
    }
    static FieldError fromJson(const nlohmann::json& j, Ref<T>& out, ReferenceResolver* resolver) {
        GameObject* object = nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            if (auto err = resolvePath(j, resolver, object); !err.empty()) return err;
            out = object;
        } else {
            Component* named = nullptr;
            if (auto err = resolveComponentPath(j, resolver, object, named); !err.empty()) return err;
            // No error and no object means the reference is meant to be empty, so the field is
            // cleared instead of reporting a missing component.
            if (!object) {
                out = nullptr;
                return {};
            }
            // A component named in the path is taken as it is or refused; there is no fallback to
            // another component of type T on the same object.
            if (named) {
                auto* typed = dynamic_cast<T*>(named);
                if (!typed) return "'" + j.get<std::string>() + "' is not of the expected kind";
                out = typed;
                return {};
            }
            auto* c = componentOn<T>(*object);
            if (!c) return "object '" + j.get<std::string>() + "' has no component of the expected kind";
            out = c;
        }
        return {};
    }
    // If the table pairs C with D, a reference to C becomes one to D, while a target absent from
    // the table is kept. The cast back is unchecked, so the table must pair each object with one
    // of the same type.
    static void remap(Ref<T>& ref, const RemapTable& table) {
        T* target = ref.get();
        if (!target) return;
        auto it = table.find(static_cast<const Object*>(target));
        if (it != table.end()) ref = static_cast<T*>(it->second);
    }
    static std::string describeTarget(const Object* target);
};

// Works for any element type that has a codec, lists of lists included; the reference flag is
// passed up from the innermost element.
template <class E>
struct FieldCodec<std::vector<E>> {
    using Inner = FieldCodec<E>;
    static constexpr bool kHasReferences = Inner::kHasReferences;
    static std::string typeName() { return "list of " + Inner::typeName(); }
    static nlohmann::json toJson(const std::vector<E>& v) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : v) out.push_back(Inner::toJson(e));
        return out;
    }
    static FieldError fromJson(const nlohmann::json& j, std::vector<E>& out, ReferenceResolver* r) {
        if (!j.is_array()) return expected<E>("an array", j);
        std::vector<E> values(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (auto err = Inner::fromJson(j[i], values[i], r); !err.empty()) {
                // Counts from 0 and nests: a bad first entry in the third inner list reads
                // "element 2: element 0: ...".
                return "element " + std::to_string(i) + ": " + err;
            }
        }
        // Replaces the whole list instead of appending, so an empty array empties the field.
        out = std::move(values);
        return {};
    }
    static void remap(std::vector<E>& v, const RemapTable& table) {
        // Decided at compile time because codecs of plain values have no remap; an ordinary `if`
        // would not compile for a list of ints.
        if constexpr (Inner::kHasReferences) {
            for (auto& e : v) Inner::remap(e, table);
        }
    }
};

// Declared ahead of describeTarget's body, whose call does not depend on T and so needs the name
// to be known already.
std::string objectPathOf(const Object* target);

// An object reference reads as the object's path, a component reference as "path:Kind", so a
// reader (a state dump) tells the two apart.
template <class T>
std::string FieldCodec<Ref<T>>::describeTarget(const Object* target) {
    // toJson has already turned an empty reference into null, so target is set here. A Lock
    // component on an object whose path is Door gives "Door:Lock", a form resolveComponentPath
    // also accepts.
    if (const auto* component = dynamic_cast<const Component*>(target)) {
        return objectPathOf(target) + ":" + component->kindName();
    }
    return objectPathOf(target);
}

}  // namespace detail
}  // namespace eng
