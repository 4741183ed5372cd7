#pragma once
// Switches on a further trigger collider when anything enters its own trigger (no tag test).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SkippedRefs.h"
#include "engine/physics/BoxCollider.h"

class EdgeClimbTriggerActivate : public eng::Component {
public:
    eng::Ref<eng::BoxCollider> triggerToActivate;  // enabled on any contact; skipped when missing

    void OnTriggerEnter(eng::Collider& other) override;

private:
    eng::SkippedRefs skipped_;
};
