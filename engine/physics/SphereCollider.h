#pragma once
// A ball: `center` (local) and `radius` (local units, scaled by the largest axis of the
// object's scale).
#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
public:
    SphereCollider() { watch(center, radius); }
    SphereCollider(const SphereCollider& other) : Collider(other), center(other.center), radius(other.radius) {
        watch(center, radius);
    }
    SphereCollider& operator=(const SphereCollider&) = delete;
    ~SphereCollider() override = default;

    ColliderField<glm::vec3> center{glm::vec3(0.0f)};
    ColliderField<float> radius = 0.5f;

protected:
    Shape shapeFor(const ColliderPose& pose) const override;
    ShapeParams shapeParams() const override;
};

}  // namespace eng
