#pragma once
// A capsule: `center` (local), `radius`, total `height` from cap to cap (local units) along the
// local axis `direction` (0 = x, 1 = y, 2 = z). A height below twice the radius makes a ball.
#include "engine/physics/Collider.h"

namespace eng {

class CapsuleCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

protected:
    Shape shapeFor(const ColliderPose& pose) const override;
    ShapeParams shapeParams() const override;
};

}  // namespace eng
