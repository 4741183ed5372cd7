/*
 * Switches the water and the main camera's listener together, in opposite directions on activation
 * and deactivation. The controller is looked up at each switch and not stored.
 */
#include "game/ui/FollowCameraWaterSwitch.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "game/mission/MGameController.h"

void FollowCameraWaterSwitch::OnEnable() {
    if (MGameController* controller = Controller()) controller->ChangeWaterFollowCam();
    SetMainListener(false);
}

void FollowCameraWaterSwitch::OnDisable() {
    if (MGameController* controller = Controller()) controller->ChangeWaterMainCamera();
    SetMainListener(true);
}

// Returns null after reporting a missing controller; callers must check the result.
MGameController* FollowCameraWaterSwitch::Controller() {
    MGameController* controller = MGameController::Instance.get();
    if (!controller) skipped_.report(*this, "MGameController.Instance");
    return controller;
}

void FollowCameraWaterSwitch::SetMainListener(bool on) {
    MGameController* controller = MGameController::Instance.get();
    // A missing controller is passed over here because Controller has already reported it in the
    // same switch. A missing main camera is also skipped without a report.
    if (!controller || !controller->mainCamera) return;
    if (auto* listener = controller->mainCamera->getComponent<eng::AudioListener>()) {
        listener->setEnabled(on);
    } else {
        skipped_.report(*this, "audio listener on MGameController.Instance.mainCamera");
    }
}
