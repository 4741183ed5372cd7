/*
 * Registers the start-up and scene-changing components with their fields and ops, and the static
 * that holds the serving SceneLoader. Member pointers are paired with text names by hand.
 */
#include "game/state/flow/SceneFlowKinds.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Statics.h"
#include "game/state/flow/LiveScene.h"
#include "game/state/flow/SceneLoader.h"
#include "game/state/flow/Starter.h"
#include "game/state/flow/TestGamePlayScript.h"
#include "game/state/flow/loadingcustom.h"

namespace game {

void registerSceneFlowKinds() {
    auto& kinds = eng::ComponentRegistry::global();
    kinds.add<Starter>("Starter").field("sceneName", &Starter::sceneName);
    kinds.add<LiveScene>("LiveScene").field("live", &LiveScene::live).field("Camera1", &LiveScene::Camera1);
    kinds.add<loadingcustom>("loadingcustom").op("LoadIT", &loadingcustom::LoadIT);
    kinds.add<TestGamePlayScript>("TestGamePlayScript").op("LoadSampleScene", &TestGamePlayScript::LoadSampleScene);
    // The field minimumSeconds sets the shortest time the loading screen stays up. The op is the
    // member LoadScene; the static Load, which can create a loader, is called from code only.
    kinds.add<SceneLoader>("SceneLoader")
        .field("loadingScreen", &SceneLoader::loadingScreen)
        .field("progressBar", &SceneLoader::progressBar)
        .field("minimumSeconds", &SceneLoader::minimumSeconds)
        .op("LoadScene", &SceneLoader::LoadScene);
    eng::StaticsTable::global().addSingleton("SceneLoader.instance", &SceneLoader::instance);
}

}  // namespace game
