#pragma once
// Scene content: objects, their components and field values, read from a JSON document
// through the component registry.
//
//   {
//     "templates": [ <object>, ... ],     // prepared objects to spawn copies of
//     "objects":   [ <object>, ... ]      // the scene itself
//   }
//   <object> = { "name": "Tower", "tag": "Untagged", "layer": 0, "active": true,
//                "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//                "components": [ { "kind": "Beacon", "enabled": true, "fields": { "interval": 2 } } ],
//                "children": [ <object>, ... ] }
//
// Every key but "name" is optional. Object references in fields are paths from a root:
// "Tower/Lamp"; "template:Name" names a template. References are resolved after every object
// exists, so content may point forward. Bad content is reported once per fault in the log
// with the source, the object path and the field; the faulty part is skipped and loading
// goes on. Awake runs only after the whole document is loaded and every field is set.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

class Engine;

struct ContentReport {
    int objects = 0;
    int templates = 0;
    int errors = 0;
};

// Builds the document's templates and objects into the running scene. `source` names the
// document in error lines (a file name).
ContentReport loadSceneContent(Engine& engine, const nlohmann::json& document, std::string_view source);
// Reads and builds a file; an unreadable or malformed file is reported and builds nothing.
ContentReport loadSceneFile(Engine& engine, const std::string& path);

}  // namespace eng
