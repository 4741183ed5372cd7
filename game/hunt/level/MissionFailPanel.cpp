/*
 * Shows an interstitial when the panel becomes active and leaves the scene through either button,
 * setting time scale 1 first so that a slowed clock is not carried along.
 */
#include "game/hunt/level/MissionFailPanel.h"

#include "engine/core/Engine.h"
#include "game/hunt/level/kit/HuntLinks.h"
#include "game/state/flow/SceneRoutes.h"

void MissionFailPanel::OnEnable() { HuntLinks::showInterstitial(engine(), 5); }

void MissionFailPanel::Restart() {
    time().setTimeScale(1.0f);
    SceneRoutes::go(engine(), SceneRoute::MissionFailRestart);
}

void MissionFailPanel::GoHome() {
    time().setTimeScale(1.0f);
    SceneRoutes::go(engine(), SceneRoute::MissionFailHome);
}
