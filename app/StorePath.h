#pragma once
// Where the save lives. First match wins:
//   1. the command line's --store PATH (`cliValue`);
//   2. the environment variable SNIPER_STORE;
//   3. $XDG_DATA_HOME/sniper-hunt/save.json (XDG_DATA_HOME only when it is an absolute path);
//   4. $HOME/.local/share/sniper-hunt/save.json (HOME from the password database when unset).
// The folder that holds the file is created when missing (a failure shows later, when the
// store cannot write there). Empty values count as unset.
#include <filesystem>
#include <optional>
#include <string>

namespace app {

std::filesystem::path resolveStorePath(const std::optional<std::string>& cliValue);

}  // namespace app
