#pragma once
// A box: `center` (local) and full `size` along the object's own axes (local units); it turns
// with the object.
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

protected:
    Shape shapeFor(const ColliderPose& pose) const override;
    ShapeParams shapeParams() const override;
};

}  // namespace eng
