#pragma once
// Every change of scene in the game, in one table, with what it does first.
//
//   route                       target              way                   first
//   StarterStart                Starter.sceneName   loader                -
//   TestButton                  "SampleScene"       loader                -
//   AdsNextScene                "TestGameplay"      loader                -
//   MenuStartAfterLevelChoice   "DinoIsland"        asynchronous, bar     -
//   MenuContinue                "DinoIsland"        direct, after 10 s    -
//   MenuNewGame                 "DinoIsland"        direct, after 15 s    -
//   MenuStartScene              build index 5       direct                -
//   RiflePanelStart             "DinoIsland"        loader                -
//   HudNextLevel                the active scene    direct                time scale 1
//   HudNextOnLastLevel          "DinoMainMenu"      loader                time scale 1
//   HudRestartWithBar           the active scene    direct                time scale 1
//   HudRestartAtOnce            the active scene    direct                time scale 1
//   HudHome                     "DinoMainMenu"      loader                time scale 1
//   MissionPauseHome            "DinoMainMenu"      loader                time scale 1
//   MissionPauseRestart         "DinoIsland"        loader                -
//   MissionSuccessHome          "DinoMainMenu"      loader                time scale 1
//   MissionSuccessRestart       "DinoIsland"        loader                -
//   MissionFailHome             "DinoMainMenu"      loader                time scale 1
//   MissionFailRestart          "DinoIsland"        loader                time scale 1
//
// Routes without a reset rely on the arriving scene: the main menu sets time scale 1 when
// its controller is created, the island freezes time until its objective is read. The other
// steps a trigger takes first (panels, sounds, counters, progress) stay with the trigger; the
// delays of continue and new game are the menu's delayed calls, of `delaySeconds` game time.
#include <memory>
#include <span>
#include <string_view>

namespace eng {
class AsyncLoad;
class Engine;
}  // namespace eng

enum class SceneRoute {
    StarterStart,
    TestButton,
    AdsNextScene,
    MenuStartAfterLevelChoice,
    MenuContinue,
    MenuNewGame,
    MenuStartScene,
    RiflePanelStart,
    HudNextLevel,
    HudNextOnLastLevel,
    HudRestartWithBar,
    HudRestartAtOnce,
    HudHome,
    MissionPauseHome,
    MissionPauseRestart,
    MissionSuccessHome,
    MissionSuccessRestart,
    MissionFailHome,
    MissionFailRestart,
};

enum class SceneWay { Loader, AsyncWithBar, Direct };

struct SceneRouteInfo {
    SceneRoute route;
    std::string_view name;   // for log lines
    std::string_view scene;  // "" with buildIndex < 0: the active scene again
    int buildIndex;          // >= 0: the target by build index
    SceneWay way;
    double delaySeconds;  // game time between the press and the load (the caller waits)
    bool timeScaleFirst;  // the time scale is set to 1 before the load
};

struct SceneRoutes {
    static std::span<const SceneRouteInfo> all();
    static const SceneRouteInfo& info(SceneRoute route);

    // Takes the route: the time scale first where the table says so, then the load its way.
    // `scene` replaces the table's target (the starter's configured scene). False when the
    // engine refused the load (unknown scene, logged). Not for the asynchronous route.
    static bool go(eng::Engine& engine, SceneRoute route, std::string_view scene = {});
    // The asynchronous route: starts the load with activation held back; nullptr (logged)
    // when the scene is unknown.
    static std::shared_ptr<eng::AsyncLoad> startAsync(eng::Engine& engine, SceneRoute route);
};
