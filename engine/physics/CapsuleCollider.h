#pragma once
// A capsule: `center` (local), `radius`, total `height` from cap to cap (local units) along the
// local axis `direction` (0 = x, 1 = y, 2 = z). A height below twice the radius makes a ball.
#include "engine/physics/Collider.h"

namespace eng {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() { watch(center, radius, height, direction); }
    CapsuleCollider(const CapsuleCollider& other)
        : Collider(other),
          center(other.center),
          radius(other.radius),
          height(other.height),
          direction(other.direction) {
        watch(center, radius, height, direction);
    }
    CapsuleCollider& operator=(const CapsuleCollider&) = delete;
    ~CapsuleCollider() override = default;

    ColliderField<glm::vec3> center{glm::vec3(0.0f)};
    ColliderField<float> radius = 0.5f;
    ColliderField<float> height = 2.0f;
    ColliderField<int> direction = 1;

protected:
    Shape shapeFor(const ColliderPose& pose) const override;
    ShapeParams shapeParams() const override;
};

}  // namespace eng
