/*
 * Builds the collider's posed sphere: radius 0.5 under scale (1, -3, 2) gives 1.5, since signs are
 * dropped before taking the largest axis.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace eng {

Shape SphereCollider::shapeFor(const ColliderPose& pose) const {
    const glm::vec3 s = glm::abs(pose.scale);
    return Shape::sphere(pose.point(center), std::fabs(radius) * std::max({s.x, s.y, s.z}));
}

Collider::ShapeParams SphereCollider::shapeParams() const {
    return {center.get().x, center.get().y, center.get().z, radius, 0, 0, 0, 0};
}

}  // namespace eng
