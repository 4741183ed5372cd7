#pragma once
// A camera behaviour that follows a target smoothly from behind and above, looking at it.
//
// Late in every frame while enabled: the object moves toward target position - target
// forward x `distance` + up x `height` by a share `damping` x frame time (game time, so the
// follow slows with the slow motion as the bullet does), then looks at the target. Without
// a target it follows the node that carries it (its parent); with neither it does nothing.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Transform;
}

class SmoothFollow : public eng::Component {
public:
    eng::Ref<eng::Transform> target;  // optional: the parent when empty
    float distance = 0.5f;            // world units behind the target
    float height = 0.1f;              // world units above it
    float damping = 5.0f;             // share per second

    void LateUpdate() override;
};
