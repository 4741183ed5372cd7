#pragma once
// The level clock. Counts `time` down by scaled game time while GlobalScripts::GameStarted is
// set and GlobalScripts::timeOver is clear, shows "m:s" in `timerText` (red below 10 s), and at
// zero sets timeOver, shows `Timeup` and reports the failure to the HUD once.
// When created it freezes the scene (time scale 1e-7) until the objective typer restores 1.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SkippedRefs.h"
#include "engine/ui/Text.h"

class Timer : public eng::Component {
public:
    static eng::Ref<Timer> timemanager;

    eng::Ref<eng::Text> timerText;     // scene-configured
    float time = 300.0f;               // seconds left; the level controller sets the limit
    eng::Ref<eng::GameObject> Timeup;  // scene-configured, shown at time-out
    std::string minutes;               // last minutes shown
    std::string seconds;               // last seconds shown

    void Awake() override;
    void Update() override;

private:
    eng::SkippedRefs missing_{"Timer"};
};
