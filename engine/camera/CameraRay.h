#pragma once
// A ray from a camera into the world: a start point and a unit direction.
#include <glm/vec3.hpp>

namespace eng {

struct CameraRay {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    glm::vec3 pointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace eng
