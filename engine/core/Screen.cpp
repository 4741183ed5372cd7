/*
 * Checks both sides before storing either, so a refused size such as 0x600 leaves the old width
 * and height as a matching pair.
 */
#include "engine/core/Screen.h"

#include <string>

namespace eng {

void Screen::setSize(int width, int height) {
    if (width < 1 || height < 1) {
        engine_.log().error("Screen: size " + std::to_string(width) + "x" + std::to_string(height) +
                            " refused; keeping " + std::to_string(width_) + "x" + std::to_string(height_));
        return;
    }
    width_ = width;
    height_ = height;
}

}  // namespace eng
