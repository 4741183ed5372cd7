#pragma once
// The drawable's current back buffer as a PNG (stb_image_write): rows flipped to top-first.
// False (reason in `error`) when the file cannot be written.
#include <string>

namespace app {

bool writeScreenshot(const std::string& path, int width, int height, std::string& error);

}  // namespace app
