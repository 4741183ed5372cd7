#pragma once
// One result of a ray query of the PhysicsWorld.
#include <glm/vec3.hpp>

#include "engine/physics/ColliderId.h"

namespace eng {

struct RayHit {
    ColliderId collider;
    float distance = 0.0f;   // metres along the ray from its start
    glm::vec3 point{0.0f};   // world position where the ray enters the collider
    glm::vec3 normal{0.0f};  // outward unit surface normal there
};

}  // namespace eng
