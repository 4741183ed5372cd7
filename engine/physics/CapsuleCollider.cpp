/*
 * Turns the local capsule into a world segment with a radius around it.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace eng {

Shape CapsuleCollider::shapeFor(const ColliderPose& pose) const {
    const int axis = std::clamp(direction.get(), 0, 2);
    const glm::vec3 s = glm::abs(pose.scale);
    // The cross-section stays round, so the larger of the two cross scales sets the radius.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float r = std::fabs(radius) * across;
    // Height 2 and radius 0.5 at scale 1 leave 1 - 0.5 = 0.5 on each side.
    const float half = std::max(0.0f, std::fabs(height) * s[axis] * 0.5f - r);
    glm::vec3 local(0.0f);
    local[axis] = 1.0f;
    const glm::vec3 c = pose.point(center);
    const glm::vec3 a = pose.rotation * local * half;
    return Shape::capsule(c - a, c + a, r);
}

Collider::ShapeParams CapsuleCollider::shapeParams() const {
    return {center.get().x, center.get().y, center.get().z, radius, height, static_cast<float>(direction), 0, 0};
}

}  // namespace eng
