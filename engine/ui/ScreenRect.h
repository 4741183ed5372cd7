#pragma once
// An axis-aligned rectangle on the screen, in pixels.
//
// Screen space has its origin at the bottom-left corner of the window, x to the right and
// y upward. The desktop front end flips the device's y (top-down) when it feeds clicks in.
#include <glm/vec2.hpp>

namespace eng {

struct ScreenRect {
    glm::vec2 min{0.0f};  // bottom-left corner
    glm::vec2 max{0.0f};  // top-right corner

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    // Edges count as inside, so two touching buttons both claim their shared edge and the
    // one drawn later wins.
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

}  // namespace eng
