#pragma once
// On the mission scene's bullet-follow camera: while its object is active the water renders
// for the follow camera and the main camera's audio listener is off (the follow camera's own
// listener takes over); when it goes inactive both switch back. Outside a mission scene (no
// MGameController.Instance) it does nothing but name the missing controller in the log once.
#include "engine/core/Component.h"
#include "engine/core/SkippedRefs.h"

class MGameController;

class FollowCameraWaterSwitch : public eng::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetMainListener(bool on);
    MGameController* Controller();

    eng::SkippedRefs skipped_;
};
