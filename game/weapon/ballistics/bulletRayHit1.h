#pragma once
// Reduced look-ahead: every physics step while follow::followChk is set, a 40-unit ray ahead.
// Target: DoSlowotion(0.01, 400) and runningDetect (repeats while the target stays within 40
// units). Anything else: followChk = false.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class bulletRayHit1 : public eng::Component {
public:
    bool runningDetect = false;
    static eng::Ref<bulletRayHit1> instance;  // the latest created

    void Awake() override;
    void FixedUpdate() override;
    void RunningDetected();
};
