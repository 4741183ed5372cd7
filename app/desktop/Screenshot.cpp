/*
 * Copies the finished frame out of OpenGL and saves it as 8-bit RGB. Call it with the context
 * current and before the buffers are swapped, since a swap leaves the back buffer undefined.
 */
#include "app/desktop/Screenshot.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include <epoxy/gl.h>
#include <stb_image_write.h>

namespace app {

bool writeScreenshot(const std::string& path, int width, int height, std::string& error) {
    const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
    std::vector<unsigned char> pixels(w * h * 3), flipped(w * h * 3);
    // OpenGL pads rows to 4 bytes by default: a 5-pixel row of 15 bytes would take 16 and overrun
    // the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    for (std::size_t y = 0; y < h; ++y) {
        std::copy_n(pixels.data() + (h - 1 - y) * w * 3, w * 3, flipped.data() + y * w * 3);
    }
    if (stbi_write_png(path.c_str(), width, height, 3, flipped.data(), width * 3) == 0) {
        error = "cannot write the screenshot '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace app
