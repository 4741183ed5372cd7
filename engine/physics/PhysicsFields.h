#pragma once
// How the physics components' own field types read from scene content.
//
//   collider fields: as their value (a number, [x, y, z], true/false)
//   loopType:        "once", "loop" or "pingPong"
//   waypoint event:  { "waypoint": 3, "operation": "Eat", "argument": 4.5 }
//                    (argument optional: a number, true/false or a text; whole numbers are ints)
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/WaypointMover.h"

namespace eng::detail {

// A collider's size field or trigger flag reads and writes as its value; a write from content
// tells the collider as code's writes do.
template <class T>
struct FieldCodec<ColliderField<T>> {
    static constexpr bool kHasReferences = false;
    static std::string typeName() { return FieldCodec<T>::typeName(); }
    static nlohmann::json toJson(const ColliderField<T>& v) { return FieldCodec<T>::toJson(v.get()); }
    static FieldError fromJson(const nlohmann::json& j, ColliderField<T>& out, ReferenceResolver* resolver) {
        T value = out.get();
        FieldError error = FieldCodec<T>::fromJson(j, value, resolver);
        if (error.empty()) out = value;
        return error;
    }
};

template <>
struct FieldCodec<PathLoop> {
    static constexpr bool kHasReferences = false;
    static std::string typeName() { return "path loop"; }
    static nlohmann::json toJson(PathLoop v) {
        return v == PathLoop::Once ? "once" : v == PathLoop::Loop ? "loop" : "pingPong";
    }
    static FieldError fromJson(const nlohmann::json& j, PathLoop& out, ReferenceResolver*) {
        if (j.is_string()) {
            const std::string s = j.get<std::string>();
            if (s == "once") return out = PathLoop::Once, FieldError{};
            if (s == "loop") return out = PathLoop::Loop, FieldError{};
            if (s == "pingPong") return out = PathLoop::PingPong, FieldError{};
            return "'" + s + "' is not one of once, loop, pingPong";
        }
        return expected<PathLoop>(R"(one of "once", "loop", "pingPong")", j);
    }
};

template <>
struct FieldCodec<WaypointEvent> {
    static constexpr bool kHasReferences = false;
    static std::string typeName() { return "waypoint event"; }
    static nlohmann::json toJson(const WaypointEvent& e) {
        nlohmann::json j{{"waypoint", e.waypoint}, {"operation", e.operation}};
        if (auto b = std::get_if<bool>(&e.argument)) j["argument"] = *b;
        if (auto i = std::get_if<int>(&e.argument)) j["argument"] = *i;
        if (auto f = std::get_if<float>(&e.argument)) j["argument"] = *f;
        if (auto s = std::get_if<std::string>(&e.argument)) j["argument"] = *s;
        return j;
    }
    static FieldError fromJson(const nlohmann::json& j, WaypointEvent& out, ReferenceResolver*) {
        if (!j.is_object()) return expected<WaypointEvent>("an object", j);
        WaypointEvent e;
        if (!j.contains("waypoint") || !j["waypoint"].is_number_integer())
            return "\"waypoint\": expected a whole number";
        e.waypoint = j["waypoint"].get<int>();
        if (!j.contains("operation") || !j["operation"].is_string()) return "\"operation\": expected a text";
        e.operation = j["operation"].get<std::string>();
        if (j.contains("argument")) {
            const auto& a = j["argument"];
            if (a.is_boolean())
                e.argument = a.get<bool>();
            else if (a.is_number_integer())
                e.argument = a.get<int>();
            else if (a.is_number())
                e.argument = a.get<float>();
            else if (a.is_string())
                e.argument = a.get<std::string>();
            else if (!a.is_null())
                return "\"argument\": expected a number, true/false or a text";
        }
        out = std::move(e);
        return {};
    }
};

}  // namespace eng::detail
