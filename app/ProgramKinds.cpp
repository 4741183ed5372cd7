/*
 * Runs three registrars in a fixed order: engine layers, game, then demo.
 */
#include "app/ProgramKinds.h"

#include "app/DemoScene.h"
#include "app/EngineKinds.h"
#include "game/GameKinds.h"

namespace app {

void registerProgramKinds() {
    registerEngineKinds();
    game::registerGameKinds();
    registerDemoKinds();
}

}  // namespace app
