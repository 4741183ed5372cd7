/*
 * Fires widget event bindings and converts them to and from JSON. Firing picks the live target
 * handle first and falls back to a path lookup through the scene's roots, then sends the operation
 * as a message and logs an error when there is no object or no taker. Loading with a resolver
 * fills the handle, and loading without one keeps the path for the lookup at firing time.
 */
#include "engine/ui/OperationBinding.h"

#include "engine/core/Engine.h"

namespace eng {

// "Canvas/Panel/Title" splits into the root name "Canvas" and the rest "Panel/Title"; without a
// slash the whole path is the root's name. If a matching root lacks the child, the walk goes on,
// so a later root of the same name can still supply it.
GameObject* findObjectByPath(Engine& engine, std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* o : engine.objects()) {
        if (o->transform().parent() || o->name() != rootName) continue;
        if (slash == std::string_view::npos) return o;
        if (Transform* t = o->transform().find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

void OperationBinding::invoke(Engine& engine, const Value& eventValue, const std::string& source) const {
    GameObject* object = target.get();
    // The found object is not stored, so a binding by path searches again each time it fires.
    if (!object && !targetPath.empty()) object = findObjectByPath(engine, targetPath);
    if (!object) {
        const std::string where = targetPath.empty() ? "its target is gone" : "no object at '" + targetPath + "'";
        engine.log().error(source + ": cannot call '" + operation + "': " + where);
        return;
    }
    const Value& arg = hasValue(argument) ? argument : eventValue;
    if (object->sendMessage(operation, arg) == 0) {
        engine.log().error(source + ": no component on '" + object->name() + "' takes operation '" + operation +
                           "' with argument " + describeValue(arg));
    }
}

void invokeAll(const std::vector<OperationBinding>& bindings, Engine& engine, const Value& eventValue,
               const std::string& source) {
    // Copy: a receiver may rewire the widget it was called from, changing `bindings` under the walk.
    const auto snapshot = bindings;  // NOLINT(performance-unnecessary-copy-initialization)
    for (const auto& b : snapshot) b.invoke(engine, eventValue, source);
}

namespace detail {

namespace {
nlohmann::json valueToJson(const Value& v) {
    if (auto b = std::get_if<bool>(&v)) return *b;
    if (auto i = std::get_if<int>(&v)) return *i;
    if (auto f = std::get_if<float>(&v)) return *f;
    if (auto s = std::get_if<std::string>(&v)) return *s;
    return nullptr;
}

// A null leaves the value empty, the same as giving no "arg". The integer test must come before
// the general number test, which integers pass too: 2 becomes an int and 2.5 a float.
FieldError valueFromJson(const nlohmann::json& j, Value& out) {
    if (j.is_null())
        out = {};
    else if (j.is_boolean())
        out = j.get<bool>();
    else if (j.is_number_integer())
        out = j.get<int>();
    else if (j.is_number())
        out = j.get<float>();
    else if (j.is_string())
        out = j.get<std::string>();
    else
        return std::string("\"arg\" must be true/false, a number or a text, got ") + j.type_name();
    return {};
}
}  // namespace

nlohmann::json FieldCodec<OperationBinding>::toJson(const OperationBinding& b) {
    nlohmann::json j;
    // A live handle is written as the object's current path, otherwise the stored path is kept.
    j["target"] = b.target ? nlohmann::json(objectPathOf(b.target.get())) : nlohmann::json(b.targetPath);
    j["op"] = b.operation;
    if (hasValue(b.argument)) j["arg"] = valueToJson(b.argument);
    return j;
}

FieldError FieldCodec<OperationBinding>::fromJson(const nlohmann::json& j, OperationBinding& out,
                                                  ReferenceResolver* resolver) {
    if (!j.is_object()) return std::string(R"(expected {"target", "op"}, got )") + j.type_name();
    if (!j.contains("op") || !j["op"].is_string() || j["op"].get<std::string>().empty()) {
        return "\"op\" must name an operation";
    }
    if (!j.contains("target") || !j["target"].is_string()) return "\"target\" must be an object path";
    // Filled on the side and moved to `out` at the end, so a failed read leaves `out` untouched.
    OperationBinding b;
    b.operation = j["op"].get<std::string>();
    const auto path = j["target"].get<std::string>();
    if (resolver) {
        b.target = resolver->resolveObject(path);
        if (!b.target) return "no object at path '" + path + "'";
    } else {
        b.targetPath = path;
    }
    if (j.contains("arg")) {
        if (auto err = valueFromJson(j["arg"], b.argument); !err.empty()) return err;
    }
    out = std::move(b);
    return {};
}

// Points the handle at the table's counterpart of its target. A target not in the table keeps its
// handle, and a binding that holds only a path is left alone.
void FieldCodec<OperationBinding>::remap(OperationBinding& b, const RemapTable& table) {
    GameObject* t = b.target.get();
    if (!t) return;
    if (auto it = table.find(t); it != table.end()) b.target = static_cast<GameObject*>(it->second);
}

}  // namespace detail
}  // namespace eng
