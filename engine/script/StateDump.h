#pragma once
// A state dump: what a run shows at one moment, as one JSON object, its members in this order:
//
//   {"t": real seconds, "frame": N, "scene": NAME, "timeScale": X, "gameTime": X, "realTime": X,
//    "statics": {NAME: VALUE},                       every registered static field (Statics.h)
//    "store": {"ints": {KEY: N}, "texts": {KEY: S}}, the save as the game reads it
//    "objects": [{"path": P, "active": B, "inHierarchy": B, "text": S}],
//    "components": {KIND: [{"path": P, "inHierarchy": B, "enabled": B, "fields": {F: V}}]}}
//
// `objects` lists every object of the running scene and those kept across loads, in creation
// order (the engine's stable order), with its own active flag and whether it is active in the
// hierarchy; "text" only on objects holding a text widget, "fill" on those holding an image,
// "interactable" on those holding a button. `components` lists every component of each asked
// kind, on active and inactive objects alike, with its registered fields. Object references
// read as the object's path (or null), component references as "path:Kind". Times are rounded
// to the nanosecond (`seconds`). "t" is the real
// time of the run, so it equals "realTime" (both are kept: "t" is the time base of scripts).
//
// Size. `objects` and each kind's list hold at most kMaxDumpEntries entries, the first ones in
// the stable order, so a run with a huge scene writes bounded dumps. A cut dump says so twice:
// a last member "truncated": {"objects": N, KIND: N} (how many entries were left out of each
// cut list) and one log line, "state dump: truncated: N more objects, N more KIND not listed
// (the first 10000 of each are)".
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class Engine;

inline constexpr std::size_t kMaxDumpEntries = 10000;

class StateDump {
public:
    // Every name in `kinds` must be a registered kind (the caller checks: ComponentRegistry).
    static nlohmann::ordered_json capture(Engine& engine, const std::vector<std::string>& kinds);
    // Seconds as dumps write them: rounded to the nanosecond, so sums of frame lengths read
    // 0.3 rather than 0.30000000000000004.
    static double seconds(double t);

private:
    // Each appends at most kMaxDumpEntries entries and returns how many it left out.
    static std::size_t objects(Engine& engine, nlohmann::ordered_json& out);
    static std::size_t components(Engine& engine, const std::string& kind, nlohmann::ordered_json& out);
    static nlohmann::ordered_json store(Engine& engine);
};

}  // namespace eng
