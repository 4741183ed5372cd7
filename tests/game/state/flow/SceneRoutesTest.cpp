// Every route between scenes, taken from a scene slowed to 0.0001: it arrives where the table
// says and at time scale 1 exactly where the route resets it first.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "game/state/flow/SceneRoutes.h"
#include "tests/game/state/flow/FlowScenes.h"

namespace {

using flowtest::FlowScenes;

class Routes : public FlowScenes {};

TEST_F(Routes, EveryRouteArrivesWithTheTimeScaleTheTableGives) {
    for (const SceneRouteInfo& route : SceneRoutes::all()) {
        if (route.way == SceneWay::AsyncWithBar) continue;  // below
        SCOPED_TRACE(std::string(route.name));
        builds.clear();
        start();
        engine.time().setTimeScale(0.0001f);
        ASSERT_TRUE(SceneRoutes::go(engine, route.route));
        frames(30);  // the loader shows its screen for about a second of real time
        const std::string target = route.buildIndex >= 0 ? engine.scenes().nameAt(route.buildIndex)
                                   : route.scene.empty() ? std::string("Here")
                                                         : std::string(route.scene);
        EXPECT_EQ(engine.scenes().activeName(), target);
        EXPECT_EQ(builds[target], target == "Here" ? 2 : 1);
        EXPECT_FLOAT_EQ(engine.time().timeScale(), route.timeScaleFirst ? 1.0f : 0.0001f);
    }
}

TEST_F(Routes, TheTimeScaleIsResetBeforeTheLoadIsAskedFor) {
    start();
    engine.time().setTimeScale(0.0001f);
    SceneRoutes::go(engine, SceneRoute::HudHome);
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_EQ(engine.scenes().activeName(), "Here");  // the loader is still showing its screen
}

TEST_F(Routes, TheMenuStartWaitsUntilItsCallerLetsTheIslandIn) {
    start();
    auto load = SceneRoutes::startAsync(engine, SceneRoute::MenuStartAfterLevelChoice);
    ASSERT_TRUE(load);
    frames(40);
    EXPECT_EQ(engine.scenes().activeName(), "Here");
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    load->allowSceneActivation = true;
    frames(1);
    EXPECT_EQ(engine.scenes().activeName(), "DinoIsland");
}

TEST_F(Routes, AnUnknownTargetIsReportedAndTheSceneStays) {
    start();
    EXPECT_FALSE(SceneRoutes::go(engine, SceneRoute::StarterStart, "Nowhere"));
    frames(20);
    EXPECT_EQ(engine.scenes().activeName(), "Here");
    EXPECT_TRUE(engine.log().contains("no scene named 'Nowhere'"));
}

}  // namespace
