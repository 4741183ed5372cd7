#include "game/mission/MPauseDialog.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/AdService.h"
#include "game/state/flow/SceneRoutes.h"

void MPauseDialog::OnEnable() {
    time().setTimeScale(0.0f);
    // Without advertising the dialog only pauses.
    if (eng::AdService* ads = eng::AdService::find(engine())) ads->showInterstitial(2);
}

void MPauseDialog::OnDisable() { time().setTimeScale(1.0f); }

void MPauseDialog::Resume() {
    time().setTimeScale(1.0f);
    gameObject().setActive(false);
}

void MPauseDialog::GoHome() {
    time().setTimeScale(1.0f);
    SceneRoutes::go(engine(), SceneRoute::MissionPauseHome);  // "DinoMainMenu" through the loader
}

// The time scale comes back with the dialog's deactivation as the island unloads.
void MPauseDialog::Restart() { SceneRoutes::go(engine(), SceneRoute::MissionPauseRestart); }
