#pragma once
// Where a ray enters one shape: distance along the ray (metres) and the outward unit normal.
#include <glm/vec3.hpp>

namespace eng {

struct ShapeHit {
    float distance = 0.0f;
    glm::vec3 normal{0.0f};
};

}  // namespace eng
