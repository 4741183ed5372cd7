// The scene loader: its screen shows while a scene loads, on real time, and hides once the
// new scene is in; one loader serves the run.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/state/flow/SceneLoader.h"
#include "tests/game/state/flow/FlowScenes.h"

namespace {

using flowtest::FlowScenes;

class Loader : public FlowScenes {
protected:
    // A loader with its screen and bar, built in code in the running scene.
    SceneLoader& makeLoader(float minimumSeconds = 1.0f) {
        auto& root = engine.createObject("Loader");
        auto& screen = engine.createObject("Screen", &root);
        bar = &engine.createObject("Bar", &screen).addComponent<eng::Image>();
        auto& loader = root.addComponent<SceneLoader>();
        loader.loadingScreen = &screen;
        loader.progressBar = bar;
        loader.minimumSeconds = minimumSeconds;
        screen.setActive(false);
        return loader;
    }
    bool screenShown() const {
        const eng::GameObject* screen = engine.find("Screen");
        return screen && screen->activeInHierarchy();
    }
    eng::Image* bar = nullptr;
};

TEST_F(Loader, TheScreenShowsWhileLoadingAndTheBarFillsOnRealTime) {
    start();
    SceneLoader& loader = makeLoader(2.0f);
    engine.time().setTimeScale(0.0f);  // a frozen scene still loads away
    loader.LoadScene("DinoMainMenu");
    EXPECT_TRUE(screenShown());
    frames(10);  // 1 of 2 s shown, the load at 0.9: the bar follows the slower one
    EXPECT_EQ(engine.scenes().activeName(), "Here");
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.06f);
    frames(11);
    EXPECT_EQ(engine.scenes().activeName(), "DinoMainMenu");
    EXPECT_FALSE(screenShown());
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
    ASSERT_NE(engine.find("Loader"), nullptr);  // kept across the load
}

TEST_F(Loader, ASecondLoadWhileOneIsUnderWayIsIgnored) {
    start();
    SceneLoader& loader = makeLoader();
    loader.LoadScene("DinoMainMenu");
    SceneLoader::Load(engine, "DinoIsland");
    frames(20);
    EXPECT_EQ(engine.scenes().activeName(), "DinoMainMenu");
    EXPECT_EQ(builds["DinoIsland"], 0);
    EXPECT_TRUE(engine.log().contains("already loading 'DinoMainMenu'; 'DinoIsland' ignored"));
    loader.LoadScene("DinoIsland");  // once done, the next load goes through
    frames(20);
    EXPECT_EQ(engine.scenes().activeName(), "DinoIsland");
}

TEST_F(Loader, AnUnknownSceneShowsNothing) {
    start();
    SceneLoader& loader = makeLoader();
    loader.LoadScene("Nowhere");
    EXPECT_FALSE(screenShown());
    EXPECT_FALSE(loader.isLoading());
    EXPECT_TRUE(engine.log().contains("no scene named 'Nowhere'"));
}

TEST_F(Loader, WithoutALoaderTheAccessorMakesOneThatIsKept) {
    start();
    SceneLoader::Load(engine, "SampleScene");
    ASSERT_TRUE(SceneLoader::instance);
    frames(20);
    EXPECT_EQ(engine.scenes().activeName(), "SampleScene");
    SceneLoader::Load(engine, "DinoIsland");
    frames(20);
    EXPECT_EQ(engine.scenes().activeName(), "DinoIsland");
    EXPECT_EQ(engine.findObjectsOfType<SceneLoader>().size(), 1u);
}

TEST_F(Loader, ALaterLoaderStaysIdleAndHandsItsLoadsToTheKeptOne) {
    engine.scenes().add("WithLoader", [](eng::Engine& e) { e.createObject("Another").addComponent<SceneLoader>(); });
    start();
    SceneLoader& first = makeLoader();
    first.LoadScene("WithLoader");
    frames(20);
    ASSERT_EQ(engine.scenes().activeName(), "WithLoader");
    EXPECT_EQ(SceneLoader::instance.get(), &first);
    engine.find("Another")->getComponent<SceneLoader>()->LoadScene("DinoIsland");
    EXPECT_TRUE(first.isLoading());
    frames(20);
    EXPECT_EQ(engine.scenes().activeName(), "DinoIsland");
    EXPECT_EQ(engine.find("Another"), nullptr);  // the idle one went with its scene
}

TEST_F(Loader, ALoaderRemovedMidLoadLetsTheSceneSwitchRatherThanHoldItForEver) {
    start();
    SceneLoader& loader = makeLoader(5.0f);
    loader.LoadScene("DinoMainMenu");
    frames(2);
    engine.destroy(loader.gameObject());
    frames(15);
    EXPECT_EQ(engine.scenes().activeName(), "DinoMainMenu");
    EXPECT_TRUE(engine.log().contains("stopped while loading 'DinoMainMenu'"));
}

}  // namespace
