/*
 * Lists the three GlobalScripts statics by address under class-qualified names, so the table
 * refers to the variables that game code uses.
 */
#include "game/state/StateKinds.h"

#include "engine/core/Statics.h"
#include "game/state/GlobalScripts.h"

namespace game {

void registerStateKinds() {
    auto& statics = eng::StaticsTable::global();
    statics.add("GlobalScripts.CurrLevelIndex", &GlobalScripts::CurrLevelIndex);
    statics.add("GlobalScripts.GameStarted", &GlobalScripts::GameStarted);
    statics.add("GlobalScripts.timeOver", &GlobalScripts::timeOver);
}

}  // namespace game
