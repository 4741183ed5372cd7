#pragma once
// A box: `center` (local) and full `size` along the object's own axes (local units); it turns
// with the object.
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
public:
    BoxCollider() { watch(center, size); }
    BoxCollider(const BoxCollider& other) : Collider(other), center(other.center), size(other.size) {
        watch(center, size);
    }
    BoxCollider& operator=(const BoxCollider&) = delete;
    ~BoxCollider() override = default;

    ColliderField<glm::vec3> center{glm::vec3(0.0f)};
    ColliderField<glm::vec3> size{glm::vec3(1.0f)};

protected:
    Shape shapeFor(const ColliderPose& pose) const override;
    ShapeParams shapeParams() const override;
};

}  // namespace eng
