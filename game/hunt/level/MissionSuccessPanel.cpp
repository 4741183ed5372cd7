/*
 * Settles a won mission when the panel becomes active, then lets the buttons choose where to go.
 * The steps share MGameManager's MissionNumber: OnEnable may move it on, and NextButton later
 * reads it as the mission to open.
 */
#include "game/hunt/level/MissionSuccessPanel.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"
#include "game/hunt/level/kit/HuntLinks.h"
#include "game/mission/MGameController.h"
#include "game/mission/MGameManager.h"
#include "game/state/CoinBalance.h"
#include "game/state/StoreKeys.h"
#include "game/state/flow/SceneRoutes.h"

void MissionSuccessPanel::OnEnable() {
    MGameManager& mission = MGameManager::Instance();
    log().write(std::to_string(mission.MissionNumber));
    // Tested before the number is raised below, when it still names the mission just won.
    if (mission.MissionNumber == 1) {
        if (eng::Component* review = gameObject().getComponent("InAppReview")) {
            review->setEnabled(true);
        } else {
            log().write("MissionSuccessPanel: no InAppReview on \"" + gameObject().name() +
                        "\"; review prompt skipped");
        }
    }
    CoinBalance::add(mission.reward);
    // With 3 stored, winning mission 3 makes both the number and the stored value 4. Winning
    // mission 2 changes neither.
    if (mission.MissionNumber >= eng::Prefs::getInt(StoreKeys::UnlockedMissions)) {
        ++mission.MissionNumber;
        eng::Prefs::setInt(StoreKeys::UnlockedMissions, mission.MissionNumber);
    }
    HuntLinks::showInterstitial(engine(), 4);
}

void MissionSuccessPanel::NextButton() {
    // After the last mission there is no next one to open: the island would stand empty, so
    // NEXT goes back to the menu as HOME does.
    const MGameController* controller = MGameController::Instance.get();
    const int next = MGameManager::Instance().MissionNumber;
    // With 10 missions, 9 is the last number that goes on and 10 leads home. Without a controller
    // the test is passed over, and activateCurrentMission only logs.
    if (controller && (next < 0 || static_cast<std::size_t>(next) >= controller->missions.size())) {
        GoHome();
        return;
    }
    // Hidden so that the next win can activate the panel again and run OnEnable.
    gameObject().setActive(false);
    HuntLinks::activateCurrentMission(engine());
}

void MissionSuccessPanel::Restart() { SceneRoutes::go(engine(), SceneRoute::MissionSuccessRestart); }

void MissionSuccessPanel::GoHome() {
    time().setTimeScale(1.0f);
    SceneRoutes::go(engine(), SceneRoute::MissionSuccessHome);
}
