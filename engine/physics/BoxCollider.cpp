#include "engine/physics/BoxCollider.h"

namespace eng {

Shape BoxCollider::shapeFor(const ColliderPose& pose) const {
    return Shape::box(pose.point(center), glm::abs(size * pose.scale) * 0.5f, pose.rotation);
}

Collider::ShapeParams BoxCollider::shapeParams() const {
    return {center.x, center.y, center.z, size.x, size.y, size.z, 0, 0};
}

}  // namespace eng
