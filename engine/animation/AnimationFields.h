/*
 * Converts clips, animator states, conditions and transitions to and from JSON, one FieldCodec
 * specialization for each. Reading goes through two shared helpers, where an empty FieldError
 * means success and a missing optional key leaves the default in place. Each fromJson fills a
 * local value, keeps the first error it meets, and assigns the output only when the whole object
 * was read, so a failed read leaves the caller's value untouched. Enums are stored as text through
 * the name tables.
 */
#pragma once
// How the animation components' clip and state tables read from scene content.
//
//   clip:        { "name": "Idle", "length": 1.5, "wrapMode": "loop", "speed": 1 }
//                (length defaults to 1 s, wrapMode to "once": one of once, loop, clamp)
//   state:       { "name": "Walk", "clip": "walk" }
//   transition:  { "from": "Idle", "to": "Walk", "exitTime": 0,
//                  "conditions": [ { "parameter": "Speed", "mode": "greater", "threshold": 0.1 } ] }
//                (mode: if, ifNot, greater, less)
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationState.h"
#include "engine/animation/AnimatorTable.h"
#include "engine/core/ComponentRegistry.h"

namespace eng::detail {

namespace animation_fields {

// Reads member `key` of the object `j` into `out` when present; the error names the key.
template <class V>
FieldError readMember(const nlohmann::json& j, const char* key, V& out, bool required = false) {
    // A missing optional key is a success that does not touch `out`, so callers must preset the
    // default.
    if (!j.contains(key)) return required ? std::string("missing \"") + key + "\"" : FieldError{};
    FieldError err = FieldCodec<V>::fromJson(j[key], out, nullptr);
    // The key goes in front of the inner error, so errors from nested objects build up a path: a
    // fault inside a transition's conditions starts with "conditions".
    return err.empty() ? err : std::string("\"") + key + "\": " + err;
}

// Reads a text member that must be one of `names`; its index goes to `out`.
template <std::size_t N>
FieldError readChoice(const nlohmann::json& j, const char* key, const char* const (&names)[N], int& out) {
    std::string text;
    // Returns early on a missing key as well as on an error. Without the second test the empty
    // text would be looked up and rejected, although the key is optional.
    if (auto err = readMember(j, key, text); !err.empty() || !j.contains(key)) return err;
    for (std::size_t i = 0; i < N; ++i) {
        if (text == names[i]) {
            out = static_cast<int>(i);
            return {};
        }
    }
    std::string all;
    for (const char* n : names) all += std::string(all.empty() ? "" : ", ") + n;
    return std::string("\"") + key + "\": '" + text + "' is not one of " + all;
}

// A name's position is the enum's numeric value: toJson indexes by the enum and fromJson casts the
// index back, so "loop" is 1. Keep both tables in the order of their enums, and add a name with
// each new enumerator, or toJson reads past the end.
inline const char* const kWrapNames[] = {"once", "loop", "clamp"};
inline const char* const kModeNames[] = {"if", "ifNot", "greater", "less"};

}  // namespace animation_fields

template <>
struct FieldCodec<AnimationState> {
    static constexpr bool kHasReferences = false;
    static std::string typeName() { return "animation clip"; }
    static nlohmann::json toJson(const AnimationState& s) {
        return {{"name", s.name},
                {"length", s.length},
                {"wrapMode", animation_fields::kWrapNames[static_cast<int>(s.wrapMode)]},
                {"speed", s.speed}};
    }
    static FieldError fromJson(const nlohmann::json& j, AnimationState& out, ReferenceResolver*) {
        using namespace animation_fields;
        if (!j.is_object()) return "expected a clip object {name, length, wrapMode, speed}";
        AnimationState s;
        // Index 0 is "once", which is what a clip without a wrapMode gets, whatever the new
        // AnimationState held.
        int wrap = 0;
        FieldError err = readMember(j, "name", s.name, true);
        if (err.empty()) err = readMember(j, "length", s.length);
        if (err.empty()) err = readChoice(j, "wrapMode", kWrapNames, wrap);
        if (err.empty()) err = readMember(j, "speed", s.speed);
        // Zero is accepted as a length; only negative values are refused. The speed has no range
        // check.
        if (err.empty() && s.length < 0.0f) err = "\"length\" must not be negative";
        if (!err.empty()) return err;
        s.wrapMode = static_cast<WrapMode>(wrap);
        out = s;
        return {};
    }
};

template <>
struct FieldCodec<AnimatorState> {
    static constexpr bool kHasReferences = false;
    static std::string typeName() { return "animator state"; }
    static nlohmann::json toJson(const AnimatorState& s) { return {{"name", s.name}, {"clip", s.clip}}; }
    static FieldError fromJson(const nlohmann::json& j, AnimatorState& out, ReferenceResolver*) {
        if (!j.is_object()) return "expected a state object {name, clip}";
        AnimatorState s;
        FieldError err = animation_fields::readMember(j, "name", s.name, true);
        // Only the name is required; without "clip" the state keeps its default clip text.
        if (err.empty()) err = animation_fields::readMember(j, "clip", s.clip);
        if (err.empty()) out = s;
        return err;
    }
};

template <>
struct FieldCodec<AnimatorCondition> {
    static constexpr bool kHasReferences = false;
    static std::string typeName() { return "animator condition"; }
    static nlohmann::json toJson(const AnimatorCondition& c) {
        return {{"parameter", c.parameter},
                {"mode", animation_fields::kModeNames[static_cast<int>(c.mode)]},
                {"threshold", c.threshold}};
    }
    static FieldError fromJson(const nlohmann::json& j, AnimatorCondition& out, ReferenceResolver*) {
        using namespace animation_fields;
        if (!j.is_object()) return "expected a condition object {parameter, mode, threshold}";
        AnimatorCondition c;
        // A condition without a mode gets index 0, "if".
        int mode = 0;
        FieldError err = readMember(j, "parameter", c.parameter, true);
        // Each read runs only while no error is set, so the message names the first bad member in
        // this order.
        if (err.empty()) err = readChoice(j, "mode", kModeNames, mode);
        if (err.empty()) err = readMember(j, "threshold", c.threshold);
        if (!err.empty()) return err;
        c.mode = static_cast<AnimatorCondition::Mode>(mode);
        out = c;
        return {};
    }
};

// This must come after the AnimatorCondition codec: reading and writing the conditions vector uses
// that specialization, which has to be declared before its first use.
template <>
struct FieldCodec<AnimatorTransition> {
    static constexpr bool kHasReferences = false;
    static std::string typeName() { return "animator transition"; }
    static nlohmann::json toJson(const AnimatorTransition& t) {
        return {{"from", t.from},
                {"to", t.to},
                {"exitTime", t.exitTime},
                {"conditions", FieldCodec<std::vector<AnimatorCondition>>::toJson(t.conditions)}};
    }
    static FieldError fromJson(const nlohmann::json& j, AnimatorTransition& out, ReferenceResolver*) {
        using namespace animation_fields;
        if (!j.is_object()) return "expected a transition object {from, to, conditions, exitTime}";
        AnimatorTransition t;
        FieldError err = readMember(j, "from", t.from);
        // "to" is the one required member; a transition without "from" is accepted and keeps the
        // default.
        if (err.empty()) err = readMember(j, "to", t.to, true);
        if (err.empty()) err = readMember(j, "exitTime", t.exitTime);
        if (err.empty()) err = readMember(j, "conditions", t.conditions);
        // Moved rather than copied, since the conditions vector is not needed here again.
        if (err.empty()) out = std::move(t);
        return err;
    }
};

}  // namespace eng::detail
