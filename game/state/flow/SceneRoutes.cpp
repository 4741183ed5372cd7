/*
 * Keeps one table row per scene change and carries a route out on request. Both go and startAsync
 * look the row up, set the time scale to 1 if the row asks for it, and then load. Loader rows pass
 * through SceneLoader and direct rows go straight to the engine, while startAsync hands its load
 * back to the caller still held. Neither waits out delaySeconds: the caller must have done so
 * before calling.
 */
#include "game/state/flow/SceneRoutes.h"

#include <array>
#include <cassert>
#include <string>

#include "engine/core/Engine.h"
#include "game/state/flow/SceneLoader.h"

namespace {

using R = SceneRoute;
using W = SceneWay;

// info indexes this table by enum value without a bounds check, so a new SceneRoute value needs a
// row at the same position and a larger array size. A size raised without a row leaves a
// zero-filled one, whose route 0 fails the order check below.
constexpr std::array<SceneRouteInfo, 19> kRoutes{{
    {R::StarterStart, "starter start", "SampleScene", -1, W::Loader, 0.0, false},
    {R::TestButton, "test button", "SampleScene", -1, W::Loader, 0.0, false},
    {R::AdsNextScene, "advertising menu next scene", "TestGameplay", -1, W::Loader, 0.0, false},
    {R::MenuStartAfterLevelChoice, "main menu start", "DinoIsland", -1, W::AsyncWithBar, 0.0, false},
    {R::MenuContinue, "main menu continue", "DinoIsland", -1, W::Direct, 10.0, false},
    {R::MenuNewGame, "main menu new game", "DinoIsland", -1, W::Direct, 15.0, false},
    {R::MenuStartScene, "main menu start scene", "", 5, W::Direct, 0.0, false},
    {R::RiflePanelStart, "rifle panel start", "DinoIsland", -1, W::Loader, 0.0, false},
    {R::HudNextLevel, "HUD next level", "", -1, W::Direct, 0.0, true},
    {R::HudNextOnLastLevel, "HUD next level on the last level", "DinoMainMenu", -1, W::Loader, 0.0, true},
    {R::HudRestartWithBar, "HUD restart with progress bar", "", -1, W::Direct, 0.0, true},
    {R::HudRestartAtOnce, "HUD restart at once", "", -1, W::Direct, 0.0, true},
    {R::HudHome, "HUD home", "DinoMainMenu", -1, W::Loader, 0.0, true},
    {R::MissionPauseHome, "mission pause home", "DinoMainMenu", -1, W::Loader, 0.0, true},
    {R::MissionPauseRestart, "mission pause restart", "DinoIsland", -1, W::Loader, 0.0, false},
    {R::MissionSuccessHome, "mission success home", "DinoMainMenu", -1, W::Loader, 0.0, true},
    {R::MissionSuccessRestart, "mission success restart", "DinoIsland", -1, W::Loader, 0.0, false},
    {R::MissionFailHome, "mission failure home", "DinoMainMenu", -1, W::Loader, 0.0, true},
    {R::MissionFailRestart, "mission failure restart", "DinoIsland", -1, W::Loader, 0.0, true},
}};

// Row i must hold the route whose value is i: MenuStartScene is 6, so it sits in row 6. A
// misplaced row would send a trigger to another route's scene.
constexpr bool tableInRouteOrder() {
    for (std::size_t i = 0; i < kRoutes.size(); ++i) {
        if (static_cast<std::size_t>(kRoutes[i].route) != i) return false;
    }
    return true;
}
static_assert(tableInRouteOrder(), "keep the route table in the order of SceneRoute");

}  // namespace

std::span<const SceneRouteInfo> SceneRoutes::all() { return kRoutes; }

const SceneRouteInfo& SceneRoutes::info(SceneRoute route) { return kRoutes[static_cast<std::size_t>(route)]; }

bool SceneRoutes::go(eng::Engine& engine, SceneRoute route, std::string_view scene) {
    const SceneRouteInfo& r = info(route);
    assert(r.way != SceneWay::AsyncWithBar && "the asynchronous route starts with SceneRoutes::startAsync");
    // This comes before the scene is looked up, so the time scale stays at 1 even when the load is
    // then refused.
    if (r.timeScaleFirst) engine.time().setTimeScale(1.0f);
    if (scene.empty()) scene = r.scene;
    if (r.way == SceneWay::Loader) {
        // SceneLoader::Load returns nothing, so an unknown name has to be caught here for the
        // caller to get false. True means only that the loader was asked; it ignores the call if
        // it is already loading.
        if (!engine.scenes().has(scene)) {
            engine.log().error("scene route '" + std::string(r.name) + "': no scene named '" + std::string(scene) +
                               "'");
            return false;
        }
        SceneLoader::Load(engine, scene);
        return true;
    }
    // A build index wins over a name, even one passed in by the caller.
    if (r.buildIndex >= 0) return engine.scenes().load(r.buildIndex);
    // Neither the caller nor the row named a scene, as with HudRestartAtOnce, so the active one is
    // loaded again.
    if (scene.empty()) return engine.scenes().load(engine.scenes().activeName());
    return engine.scenes().load(scene);
}

std::shared_ptr<eng::AsyncLoad> SceneRoutes::startAsync(eng::Engine& engine, SceneRoute route) {
    const SceneRouteInfo& r = info(route);
    assert(r.way == SceneWay::AsyncWithBar && "only the asynchronous route starts an asynchronous load");
    if (r.timeScaleFirst) engine.time().setTimeScale(1.0f);
    auto load = engine.scenes().loadAsync(r.scene);
    // The new scene cannot switch in until the caller sets this flag back to true on the returned
    // load.
    if (load) load->allowSceneActivation = false;
    return load;
}
