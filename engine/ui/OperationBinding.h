#pragma once
// One entry of a widget event bound in content: "call operation X on object Y".
//
// The target is a handle (content names it by path, the loader resolves it) or, when a
// binding is built in code before its target exists, a path looked up when it fires
// ("Canvas/Panel/Title": a root object's name, then child names). The operation is
// delivered like a message, to every component of the target that registers it.
//
// In content a binding reads {"target": "Canvas/Menu", "op": "OnPlay", "arg": 2}; "arg" is
// optional (true/false, a whole number, a number or a text).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace eng {

class Engine;
class GameObject;

struct OperationBinding {
    Ref<GameObject> target;
    std::string targetPath;  // used when `target` is empty
    std::string operation;
    Value argument;  // none: the event's own value (a slider's value), or no argument

    // Fires the binding; `eventValue` is passed when the binding has no argument of its
    // own. Problems (target gone, nothing takes the operation) are logged, naming `source`.
    void invoke(Engine& engine, const Value& eventValue, const std::string& source) const;
};

// Fires every binding in order.
void invokeAll(const std::vector<OperationBinding>& bindings, Engine& engine, const Value& eventValue,
               const std::string& source);

// An object by path from the scene's roots; nullptr when there is none.
GameObject* findObjectByPath(Engine& engine, std::string_view path);

namespace detail {
template <>
struct FieldCodec<OperationBinding> {
    static constexpr bool kHasReferences = true;
    static std::string typeName() { return "operation binding"; }
    static nlohmann::json toJson(const OperationBinding& b);
    static FieldError fromJson(const nlohmann::json& j, OperationBinding& out, ReferenceResolver* resolver);
    static void remap(OperationBinding& b, const RemapTable& table);
};
}  // namespace detail

}  // namespace eng
