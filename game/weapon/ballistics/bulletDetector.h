#pragma once
// The scene's singleton through which the bullet scripts reach the time manager; it also
// prepares the bullet-camera preset at start.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ActionPreset;
class TimeManager;

class bulletDetector : public eng::Component {
public:
    // Scene-configured.
    eng::Ref<ActionPreset> ActionPresets;  // the preset to prepare at start (optional)
    eng::Ref<TimeManager> time;            // the scene's time manager (a missing one is skipped)
    bool folowChkSecond = false;           // the value chkFunction copies into follow.followChk

    // The detector that started last; reads empty once it is removed.
    static eng::Ref<bulletDetector> instance;

    // instance = this; ActionPresets.Initialize() when set.
    void Start() override;

    // time.DoSlowotion(timeValue, duration); skipped (one log line) without a time manager.
    void slowMotionNow(float timeValue, float duration);
    // time.DoSlowotion(1, 0.1). Bound by scene controls; no component calls it.
    void TimeReset();
    // follow.followChk = folowChkSecond. Bound by scene controls; no component calls it.
    void chkFunction();

    // The time manager of the current detector, or null when there is no detector or it has
    // no time manager. The bullet scripts go through this.
    static TimeManager* currentTimeManager();
    // currentTimeManager()->DoSlowotion(...) when there is one.
    static void requestSlowMotion(float timeValue, float duration);

private:
    bool warnedNoTime_ = false;
};
