/*
 * Places the box in the world: size times scale, made positive against mirrored scales, then
 * halved into half extents.
 */
#include "engine/physics/BoxCollider.h"

namespace eng {

Shape BoxCollider::shapeFor(const ColliderPose& pose) const {
    return Shape::box(pose.point(center), glm::abs(size.get() * pose.scale) * 0.5f, pose.rotation);
}

Collider::ShapeParams BoxCollider::shapeParams() const {
    return {center.get().x, center.get().y, center.get().z, size.get().x, size.get().y, size.get().z, 0, 0};
}

}  // namespace eng
