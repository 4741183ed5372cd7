/*
 * Drives scene changes through whole engine frames: a load is requested, a tick carries it out,
 * and the checks look at which objects were built, kept or removed. Direct loads, refused names
 * and indexes, and stepped loads with held activation are covered first. The last two tests watch
 * what happens to templates, kept objects and component callbacks when one scene replaces another.
 * Since a request only takes effect at the end of a frame, the checks depend on where the ticks
 * stand.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneContent.h"

namespace {
// Registers two scenes whose order gives their indexes, Menu 0 and Island 1. The builders capture
// this, so the struct must stay where it was made for as long as its engine can build scenes.
struct Scenes {
    eng::Engine engine;
    int menuBuilds = 0, islandBuilds = 0;
    Scenes() {
        engine.scenes().add("Menu", [this](eng::Engine& e) {
            ++menuBuilds;
            e.createObject("MenuCanvas");
        });
        engine.scenes().add("Island", [this](eng::Engine& e) {
            ++islandBuilds;
            e.createObject("Terrain");
        });
    }
};
}  // namespace

TEST(Scenes, DirectLoadTakesEffectAtTheEndOfTheFrame) {
    Scenes s;
    EXPECT_TRUE(s.engine.scenes().load("Menu"));
    s.engine.tick(0.02);
    EXPECT_EQ(s.engine.scenes().activeName(), "Menu");
    auto& keeper = s.engine.createObject("Starter");
    s.engine.keepAcrossLoads(keeper);
    // A Ref reads empty once its object is gone, so the test can ask about the canvas after the
    // load without touching a dead pointer.
    eng::Ref<eng::GameObject> canvas(s.engine.find("MenuCanvas"));

    EXPECT_TRUE(s.engine.scenes().load(1));
    EXPECT_TRUE(canvas) << "not before the frame ends";
    EXPECT_EQ(s.islandBuilds, 0);
    s.engine.tick(0.02);
    EXPECT_FALSE(canvas);
    EXPECT_EQ(s.islandBuilds, 1);
    EXPECT_EQ(s.engine.scenes().activeIndex(), 1);
    EXPECT_NE(s.engine.find("Terrain"), nullptr);
    EXPECT_NE(s.engine.find("Starter"), nullptr) << "kept across loads";
}

TEST(Scenes, UnknownScenesAreReportedAndIgnored) {
    Scenes s;
    EXPECT_FALSE(s.engine.scenes().load("Nowhere"));
    EXPECT_FALSE(s.engine.scenes().load(7));
    EXPECT_EQ(s.engine.scenes().loadAsync("Nowhere"), nullptr);
    // Each of the three refused calls, by name, by index and asynchronous, leaves one line.
    EXPECT_EQ(s.engine.log().count("load scene: no scene"), 3u);
}

TEST(Scenes, AsyncLoadReportsProgressAndHoldsActivation) {
    Scenes s;
    s.engine.scenes().load("Menu");
    s.engine.tick(0.02);
    s.engine.scenes().setAsyncLoadFrames(4);
    auto op = s.engine.scenes().loadAsync("Island");
    ASSERT_NE(op, nullptr);
    // Has to be cleared before the frames run, or the scene would be free to activate once loading
    // is through.
    op->allowSceneActivation = false;
    float last = op->progress();
    for (int i = 0; i < 4; ++i) {
        s.engine.tick(0.02);
        EXPECT_GT(op->progress(), last);
        last = op->progress();
    }
    // The four load frames bring progress to 0.9 and no further; the last tenth comes only with
    // activation.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    s.engine.runFrames(10, 0.02);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f) << "held while activation is not allowed";
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(s.engine.scenes().activeName(), "Menu");
    op->allowSceneActivation = true;
    s.engine.tick(0.02);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(s.engine.scenes().activeName(), "Island");
    EXPECT_EQ(s.engine.find("MenuCanvas"), nullptr);
}

namespace {
struct Aimer : eng::Component {
    eng::Ref<eng::GameObject> target;
};
struct Counts : eng::Component {
    int awake = 0, enabled = 0;
    eng::GameObject* doomed = nullptr;
    void Awake() override { ++awake; }
    void OnEnable() override { ++enabled; }
    // Asks for another object's removal from inside its own, which puts a destroy request in the
    // middle of a scene unload.
    void OnDestroy() override {
        if (doomed) engine().destroy(*doomed);
    }
};
}  // namespace

TEST(Scenes, ReloadingAContentSceneBuildsFreshTemplates) {
    eng::ComponentRegistry::global().add<Aimer>("TestAimer").field("target", &Aimer::target);
    const auto doc = nlohmann::json::parse(R"({
      "templates": [ { "name": "Shot", "components": [ { "kind": "TestAimer", "fields": { "target": "Player" } } ] } ],
      "objects":   [ { "name": "Player" } ] })");
    eng::Engine engine;
    // The builder holds doc by reference and runs again on the restart, so doc is declared before
    // the engine and outlives it.
    engine.scenes().add("level", [&](eng::Engine& e) { eng::loadSceneContent(e, doc, "level.json"); });
    engine.scenes().load("level");
    engine.tick(0.02);
    eng::Ref<eng::GameObject> firstShot(engine.findTemplate("Shot"));
    engine.scenes().load("level");  // restart
    engine.tick(0.02);
    EXPECT_FALSE(firstShot) << "the first load's template went with its scene";
    auto& copy = engine.instantiate(*engine.findTemplate("Shot"));
    // The restart also replaced Player, so a template left from the first load could not point at
    // this one.
    EXPECT_EQ(copy.getComponent<Aimer>()->target.get(), engine.find("Player"));
}

TEST(Scenes, KeptObjectsCanBeWokenAndRemovedAcrossLoads) {
    eng::Engine engine;
    auto& sleeper = engine.createObject("sleeper");
    // Switched off before the component is added, so Awake and OnEnable wait until scene b turns
    // the object on.
    sleeper.setActive(false);
    auto& counts = sleeper.addComponent<Counts>();
    engine.keepAcrossLoads(sleeper);
    auto& music = engine.createObject("music");
    engine.keepAcrossLoads(music);
    eng::Ref<eng::GameObject> musicRef(&music);
    engine.scenes().add("a", [&](eng::Engine& e) { e.createObject("manager").addComponent<Counts>().doomed = &music; });
    engine.scenes().add("b", [&](eng::Engine&) { sleeper.setActive(true); });
    engine.scenes().load("a");
    engine.tick(0.02);
    engine.scenes().load("b");  // unloading "a" asks to remove the kept music
    engine.tick(0.02);
    engine.tick(0.02);
    EXPECT_FALSE(musicRef);
    EXPECT_EQ(counts.awake, 1) << "woken while scene b was building";
    EXPECT_EQ(counts.enabled, 1);
    EXPECT_TRUE(counts.isActiveAndEnabled());
}
