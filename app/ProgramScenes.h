#pragma once
// What `sniper run` and `sniper play` share before their first frame: the scenes (the content
// manifest in build-index order, then the demo), the scene asked for on the command line, and
// the scenario script. Faults go to standard error, each line starting with `program`
// ("sniper run").
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/InputScript.h"

namespace eng {
class Engine;
}

namespace app {

// Registers the manifest's scenes, then "demo" unless the manifest has one. A faulty manifest
// is reported and its good entries still register.
void registerProgramScenes(eng::Engine& engine, std::string_view program);

// The scene's name for a name, a build index or a content file ("...json", registered as a
// scene named after the file); "" (reported) when there is no such scene.
std::string resolveScene(eng::Engine& engine, const std::string& asked, std::string_view program);

// The parsed script (empty for no path), or nothing (reported) when it cannot be read, is
// larger than 16 MiB, is not a regular file (a pipe is never waited on) or has bad lines.
std::optional<eng::InputScript> loadScript(const std::string& path, std::string_view program);

}  // namespace app
