#pragma once
// RootObject as a registered field: written as the document's own JSON form, so a state dump
// shows what the version check parsed. Read back through RootObject::parse, with its limits.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "game/services/RootObject.h"

namespace eng::detail {

template <>
struct FieldCodec<RootObject> {
    static constexpr bool kHasReferences = false;
    static std::string typeName() { return "version document"; }
    static nlohmann::json toJson(const RootObject& doc) {
        nlohmann::json records = nlohmann::json::array();
        for (const ::MPlatform& r : doc.MPlatform) {
            records.push_back({{"platformname", r.platformname}, {"version", r.version}});
        }
        return {{"MPlatform", records}};
    }
    static FieldError fromJson(const nlohmann::json& j, RootObject& out, ReferenceResolver*) {
        ParsedRootObject parsed = RootObject::parse(j.dump());
        if (!parsed.document) return parsed.error;
        out = std::move(*parsed.document);
        return {};
    }
};

}  // namespace eng::detail
