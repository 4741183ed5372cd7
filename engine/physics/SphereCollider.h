#pragma once
// A ball: `center` (local) and `radius` (local units, scaled by the largest axis of the
// object's scale).
#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;

protected:
    Shape shapeFor(const ColliderPose& pose) const override;
    ShapeParams shapeParams() const override;
};

}  // namespace eng
