#pragma once
// A follow camera, placed late in the frame after all other per-frame work: at `offsetPosition`
// in the target's local space (the target's transform applied to it) or added to the target's
// position in world space; then looking at the target (world up) or copying its rotation.
// Without a target it does nothing.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SkippedRefs.h"
#include "engine/core/Transform.h"

enum class OffsetSpace { Self = 0, World = 1 };  // content: 0 the target's local space, 1 world

class CameraFollowRotate : public eng::Component {
public:
    eng::Ref<eng::Transform> target;
    glm::vec3 offsetPosition{0.0f};
    OffsetSpace offsetPositionSpace = OffsetSpace::Self;
    bool lookAt = true;

    void LateUpdate() override;

private:
    eng::SkippedRefs skipped_;
};
