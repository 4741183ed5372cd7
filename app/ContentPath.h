#pragma once
// Where the game's content files are: $SNIPER_CONTENT when set, else the source tree's
// content/ folder the program was built from.
#include <string>

namespace app {

std::string contentPath(const std::string& relative);

}  // namespace app
