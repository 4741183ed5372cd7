#pragma once
// Where the save lives. First match wins:
//   1. the command line's --store PATH (`cliValue`);
//   2. the environment variable SNIPER_STORE (an empty value counts as unset);
//   3. $XDG_DATA_HOME/sniper-hunt/save.json (XDG_DATA_HOME only when it is an absolute path);
//   4. $HOME/.local/share/sniper-hunt/save.json (HOME from the password database when unset).
// A path from 1 or 2 must name a file: an empty --store, a path ending in '/' (or in "." or
// ".."), and an existing folder (or a link to one) are refused: the result is empty and
// `problem` names the option or variable, the value and the fault (callers exit with 2).
// Otherwise the folder that holds the file is created when missing (a failure shows later,
// when the store cannot write there).
#include <filesystem>
#include <optional>
#include <string>

namespace app {

std::optional<std::filesystem::path> resolveStorePath(const std::optional<std::string>& cliValue, std::string& problem);

}  // namespace app
