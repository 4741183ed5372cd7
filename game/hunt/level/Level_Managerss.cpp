/*
 * Switches on the prepared object for the current level when that level is above 14. Awake
 * publishes instance first, because LevelsContoller_GZ1::Start looks the manager up there.
 */
#include "game/hunt/level/Level_Managerss.h"

#include "engine/core/Engine.h"
#include "game/hunt/level/HuntLevelRules.h"
#include "game/state/GlobalScripts.h"

eng::Ref<Level_Managerss> Level_Managerss::instance;

void Level_Managerss::Awake() { instance = this; }

void Level_Managerss::Start() {
    const int level = GlobalScripts::CurrLevelIndex;
    if (level <= HuntLevelRules::kLastBuiltLevel) return;
    // Level 17, for example, takes element 2.
    eng::Ref<eng::GameObject> object =
        HuntLevelRules::entry(levels, level - 15, eng::Ref<eng::GameObject>{}, log(), "Level_Managerss.levels");
    if (object) object->setActive(true);
}
