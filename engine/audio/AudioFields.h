/*
 * Converts audio clips to and from JSON for the component registry, with null standing for the
 * empty clip in both directions. Reading checks the whole value before it assigns, so a rejected
 * one leaves the target clip unchanged and returns a message.
 */
#pragma once
// How an audio clip reads from scene content: { "name": "gunshot", "length": 1.2 } or null.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/ComponentRegistry.h"

namespace eng::detail {

template <>
struct FieldCodec<AudioClip> {
    static constexpr bool kHasReferences = false;
    static std::string typeName() { return "audio clip"; }
    static nlohmann::json toJson(const AudioClip& c) {
        if (!c) return nullptr;
        return {{"name", c.name}, {"length", c.length}};
    }
    static FieldError fromJson(const nlohmann::json& j, AudioClip& out, ReferenceResolver*) {
        if (j.is_null()) {
            out = AudioClip{};
            return {};
        }
        // Order matters: the type is tested before each lookup or get, which would throw on the
        // wrong kind of value.
        if (!j.is_object() || !j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty()) {
            return R"(expected a clip {"name": text, "length": seconds} or null)";
        }
        if (!j.contains("length") || !j["length"].is_number() || j["length"].get<float>() < 0.0f) {
            // The name is known to be valid text here, so the message can quote it.
            return "clip '" + j["name"].get<std::string>() + "' needs a \"length\" in seconds, 0 or more";
        }
        out = AudioClip{j["name"].get<std::string>(), j["length"].get<float>()};
        return {};
    }
};

}  // namespace eng::detail
