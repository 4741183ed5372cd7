#pragma once
// Turns its object every frame to face the mission player (world up as up). The target is
// taken at first start from MGameController.Instance's player; without one it stays still.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SkippedRefs.h"
#include "engine/core/Transform.h"

class LookAtPlayer : public eng::Component {
public:
    eng::Ref<eng::Transform> target;

    void Start() override;
    void Update() override;

private:
    eng::SkippedRefs skipped_;
};
