#include "game/mission/MPauseDialog.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/AdService.h"
#include "game/state/flow/SceneRoutes.h"
#include "game/weapon/ballistics/TimeManager.h"

void MPauseDialog::OnEnable() {
    TimeManager::holdTimeScale(time(), 0.0f);
    // Without advertising the dialog only pauses.
    if (eng::AdService* ads = eng::AdService::find(engine())) ads->showInterstitial(2);
}

// 1, or the slow motion of a shot paused in mid-flight (the hold gives back what it held).
void MPauseDialog::OnDisable() { TimeManager::endHold(time()); }

// The deactivation gives the time scale back; a second write here would undo what it gave.
void MPauseDialog::Resume() {
    if (gameObject().activeSelf()) {
        gameObject().setActive(false);
    } else {
        TimeManager::endHold(time());
    }
}

void MPauseDialog::GoHome() {
    time().setTimeScale(1.0f);
    SceneRoutes::go(engine(), SceneRoute::MissionPauseHome);  // "DinoMainMenu" through the loader
}

// The time scale comes back with the dialog's deactivation as the island unloads.
// The pause's hold is forgotten first, so the deactivation writes plain 1 and no slow motion of
// the left mission reaches the reloaded one.
void MPauseDialog::Restart() {
    TimeManager::resetTimeScaleOwners();
    SceneRoutes::go(engine(), SceneRoute::MissionPauseRestart);
}
