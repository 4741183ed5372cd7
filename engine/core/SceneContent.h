#pragma once
// Scene content: objects, their components and field values, read from JSON documents
// through the component registry.
//
//   {
//     "include":   [ "species/deer.json", ... ],   // other content files built into this one
//     "templates": [ <object>, ... ],               // prepared objects to spawn copies of
//     "objects":   [ <object>, ... ]                // the scene itself
//   }
//   <object> = { "name": "Tower", "tag": "Untagged", "layer": 0, "active": true,
//                "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//                "components": [ { "kind": "Beacon", "enabled": true, "fields": { "interval": 2 } } ],
//                "children": [ <object>, ... ] }
//            | { "include": "parts/scope.json", <any object key>: ... }
//
// Every key but "name" is optional. An object that includes a file takes the object written
// in that file (a single <object>) and replaces its keys by the ones written beside "include"
// (whole keys: a "components" beside it replaces the included list). Include paths are
// relative to the including file's folder, never absolute and never climbing above the
// content root with "..".
//
// Object references in fields are paths from a root: "Tower/Lamp"; "template:Name" names a
// template; "Tower/Lamp:Light" names the Light component on that object. References are
// resolved after every object of the document and its includes exists, so content may point
// forward and across files. Bad content is reported once per fault in the log with the
// source, the object path and the key or field; unknown keys and fields are faults too (a
// typo must show). The faulty part is skipped and loading goes on. Awake runs only after the
// whole document is loaded and every field is set. A document (with its includes) lists at
// most kMaxContentFaultLines faults; the rest are counted in one last line,
// "content FILE: ... N more faults in FILE (only the first 100 are listed)".
//
// Limits: a file larger than kMaxContentBytes, nested deeper than kMaxContentDepth, or
// includes deeper than kMaxIncludeDepth (or in a cycle) are refused with one error each.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

class Engine;

inline constexpr std::size_t kMaxContentBytes = std::size_t{16} * 1024 * 1024;
inline constexpr int kMaxContentDepth = 64;
inline constexpr int kMaxIncludeDepth = 8;
inline constexpr int kMaxContentFaultLines = 100;

struct ContentReport {
    int objects = 0;
    int templates = 0;
    int errors = 0;  // every fault, the unlisted ones too
};

// Builds the document's templates and objects into the running scene. `source` names the
// document in error lines (a file name); includes are looked up beside it, under
// `contentRoot` (empty: the source's own folder is the root).
ContentReport loadSceneContent(Engine& engine, const nlohmann::json& document, std::string_view source,
                               const std::string& contentRoot = {});
// Reads and builds a file; an unreadable, oversized, too deeply nested or malformed file is
// reported and builds nothing.
ContentReport loadSceneFile(Engine& engine, const std::string& path, const std::string& contentRoot = {});

// Reads a content file into `out`, checking size, nesting and syntax. Returns "" or the fault.
std::string readContentFile(const std::string& path, nlohmann::json& out);
// The same checks on a text already read.
std::string parseContentText(std::string_view text, nlohmann::json& out);

}  // namespace eng
