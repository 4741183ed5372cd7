#pragma once
// Two cloud layers drifting along their own forward axis at `speed` units per second of
// scaled game time; a layer whose world z reaches 815.13 jumps back to z = -815.13 (x and y
// kept). The threshold is compared in double precision, the reset value is the float -815.13.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SkippedRefs.h"
#include "engine/core/Transform.h"

class CloudMovement : public eng::Component {
public:
    eng::Ref<eng::Transform> cloud1;
    eng::Ref<eng::Transform> cloud2;
    float speed = 0.0f;  // units per second

    void Update() override;

private:
    static void WrapAround(eng::Transform& cloud);

    eng::SkippedRefs skipped_;
};
