/*
 * Keeps the component kinds that content can name, and turns names and paths into fields,
 * operations and objects. Registration goes through slot, which owns each KindInfo by name and
 * indexes it by type. To set a field, setField takes the component's kind, looks the field up and
 * runs its setter, passing the resolver along. Errors travel as text, and an empty one means
 * success.
 */
#include "engine/core/ComponentRegistry.h"

#include <cassert>

#include "engine/core/GameObject.h"

namespace eng {

const FieldInfo* KindInfo::field(std::string_view fieldName) const {
    for (const auto& f : fields) {
        if (f.name == fieldName) return &f;
    }
    return nullptr;
}

const OpInfo* KindInfo::op(std::string_view opName) const {
    auto it = ops.find(opName);
    return it == ops.end() ? nullptr : &it->second;
}

ComponentRegistry& ComponentRegistry::global() {
    static ComponentRegistry registry;
    return registry;
}

KindInfo& ComponentRegistry::slot(const std::string& name, const std::type_info& type) {
    auto it = byName_.find(name);
    if (it != byName_.end()) {
        assert(it->second->type == std::type_index(type) && "two component types registered under one name");
        return *it->second;
    }
    auto info = std::make_unique<KindInfo>();
    info->name = name;
    info->type = type;
    // The reference is taken before info is moved away. The KindInfo stays at its heap address, so
    // the pointer in byType_ survives the move and later insertions. Registering a type under a
    // second name points byType_ at the newer entry.
    KindInfo& ref = *info;
    byType_[type] = &ref;
    byName_.emplace(name, std::move(info));
    return ref;
}

const KindInfo* ComponentRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const KindInfo* ComponentRegistry::find(const std::type_info& type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, info] : byName_) out.push_back(name);
    return out;
}

FieldError ComponentRegistry::setField(Component& component, std::string_view field, const nlohmann::json& value,
                                       ReferenceResolver* resolver) const {
    const KindInfo* kind = component.kind();
    // kindName also answers for unregistered kinds, so the prefix can be built before the null
    // check.
    const std::string where = component.kindName() + "." + std::string(field);
    if (!kind) return where + ": the kind is not registered";
    const FieldInfo* f = kind->field(field);
    if (!f) return where + ": no such field";
    if (FieldError err = f->set(component, value, resolver); !err.empty()) return where + ": " + err;
    return {};
}

namespace detail {

FieldError resolvePath(const nlohmann::json& j, ReferenceResolver* resolver, GameObject*& out) {
    out = nullptr;
    // Null is a valid value: it succeeds with out left null and needs no resolver, so callers must
    // test out as well as the error.
    if (j.is_null()) return {};
    if (!j.is_string()) return "expected an object path or null, got " + std::string(j.type_name());
    if (!resolver) return "no resolver for object references";
    const auto path = j.get<std::string>();
    out = resolver->resolveObject(path);
    if (!out) return "no object at path '" + path + "'";
    return {};
}

FieldError resolveComponentPath(const nlohmann::json& j, ReferenceResolver* resolver, GameObject*& out,
                                Component*& named) {
    named = nullptr;
    if (!j.is_string()) return resolvePath(j, resolver, out);
    // "path:Kind" names one component of the object; the kind never holds a '/', and the
    // "template:" prefix is not a kind.
    const auto text = j.get<std::string>();
    // Splitting at the last colon turns "Player/Camera:Camera" into path "Player/Camera" and kind
    // "Camera", and "template:Enemy:Gun" into "template:Enemy" and "Gun". "template:Enemy" stays
    // whole, and so does "template:Enemy/Gun", because a '/' follows its colon.
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || text.find('/', colon) != std::string::npos ||
        text.compare(0, colon + 1, "template:") == 0) {
        return resolvePath(j, resolver, out);
    }
    const std::string kind = text.substr(colon + 1);
    // A string is passed here, never null, so an empty error guarantees that out is set for the
    // loop below.
    if (auto err = resolvePath(nlohmann::json(text.substr(0, colon)), resolver, out); !err.empty()) return err;
    for (const auto& c : out->components()) {
        if (c->kindName() == kind) {
            named = c.get();
            return {};
        }
    }
    return "object '" + text.substr(0, colon) + "' has no " + kind;
}

// A component yields the path of its owner, without its kind, so it must already be attached to an
// object. Null gives an empty text.
std::string objectPathOf(const Object* target) {
    const auto* object = dynamic_cast<const GameObject*>(target);
    if (!object) {
        if (auto* c = dynamic_cast<const Component*>(target)) object = &c->gameObject();
    }
    if (!object) return {};
    return objectPath(*object);
}

}  // namespace detail
}  // namespace eng
