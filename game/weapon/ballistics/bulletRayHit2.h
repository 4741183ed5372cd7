#pragma once
// Reduced look-ahead: every physics step while follow::followChk is set and `hitTarget` is
// clear, a 10-unit ray ahead. Target: DoSlowotion(0.05, 400) and hitTarget (once per bullet).
// Anything else: followChk = false.
#include "engine/core/Component.h"

class bulletRayHit2 : public eng::Component {
public:
    bool hitTarget = false;

    void FixedUpdate() override;
    void HittingDetect();
};
