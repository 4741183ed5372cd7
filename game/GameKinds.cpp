/*
 * Runs the registration functions of the game's areas one after another, a single time per
 * process, so that content naming their kinds can be loaded afterwards.
 */
#include "game/GameKinds.h"

#include "game/controls/HudReadouts.h"
#include "game/hunt/animals/HuntAnimalKinds.h"
#include "game/hunt/level/HuntLevelKinds.h"
#include "game/journal/JournalScreen.h"
#include "game/menus/screens/MenuScreenKinds.h"
#include "game/menus/settings/SettingsKinds.h"
#include "game/mission/MissionKinds.h"
#include "game/services/ServiceKinds.h"
#include "game/state/StateKinds.h"
#include "game/state/flow/SceneFlowKinds.h"
#include "game/ui/PresentationKinds.h"
#include "game/weapon/ballistics/BallisticsKinds.h"
#include "game/weapon/rifle/RifleKinds.h"

namespace game {

void registerGameKinds() {
    // Keeps its value between calls: the first call sets it and registers, later ones return
    // before registering anything twice.
    static bool done = false;
    if (done) return;
    done = true;
    registerStateKinds();
    registerJournalKinds();
    registerSceneFlowKinds();
    registerMenuScreenKinds();
    registerSettingsKinds();
    registerRifleKinds();
    registerBallisticsKinds();
    registerHuntLevelKinds();
    registerHuntAnimalKinds();
    registerMissionKinds();
    registerServiceKinds();
    registerPresentationKinds();
    registerControlsKinds();
}

}  // namespace game
