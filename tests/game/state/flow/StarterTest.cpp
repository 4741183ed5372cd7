// Start-up pieces: the starter hands over and survives every load, the live-view switch, the
// custom loading overlay and the test button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/services/AdService.h"
#include "game/state/flow/LiveScene.h"
#include "game/state/flow/SceneLoader.h"
#include "game/state/flow/Starter.h"
#include "game/state/flow/TestGamePlayScript.h"
#include "game/state/flow/loadingcustom.h"
#include "tests/game/state/flow/FlowScenes.h"

namespace {

using flowtest::FlowScenes;

// Notes each activation and deactivation of its object in one journal, in order.
std::vector<std::string> journal;
class Watch : public eng::Component {
public:
    // The journal is global and outlives a single test, so a test clears it before the part it
    // checks. The object's name in the entry tells several watched objects apart.
    void OnEnable() override { journal.push_back(gameObject().name() + " on"); }
    void OnDisable() override { journal.push_back(gameObject().name() + " off"); }
};

class Flow : public FlowScenes {};

TEST_F(Flow, TheStarterHandsOverAndSurvivesEveryLaterLoad) {
    // The scene must be registered before start opens it by name.
    engine.scenes().add("First", [](eng::Engine& e) { e.createObject("Boot").addComponent<Starter>(); });
    start("First");
    eng::AdService* ads = eng::AdService::find(engine);
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->userConsent());
    // Consent is expected as soon as the scene is up; the rewarded video is asked about one frame
    // later.
    frames(1);
    EXPECT_TRUE(ads->isRewardedVideoReady(0));
    frames(20);
    EXPECT_EQ(engine.scenes().activeName(), "SampleScene");
    for (const char* next : {"DinoMainMenu", "DinoIsland", "DinoMainMenu"}) {
        engine.scenes().load(next);
        frames(1);
        EXPECT_EQ(engine.scenes().activeName(), next);
        ASSERT_NE(engine.find("Boot"), nullptr) << next;
    }
    EXPECT_EQ(builds["SampleScene"], 1);  // it starts once: no second hand-over
}

TEST_F(Flow, TheStarterOpensItsConfiguredSceneAndFallsBackWhenItNamesNone) {
    for (const auto& [configured, arrives] :
         {std::pair{"DinoMainMenu", "DinoMainMenu"}, std::pair{"", "SampleScene"}}) {
        start();
        auto& starter = engine.createObject(std::string("Boot") + configured).addComponent<Starter>();
        // The field is set after the component is added but before a frame runs, so the starter
        // has to read it no earlier than its first frame.
        starter.sceneName = configured;
        frames(20);
        EXPECT_EQ(engine.scenes().activeName(), arrives);
    }
    EXPECT_EQ(engine.log().count("Starter on 'Boot': sceneName is empty"), 1u);
}

TEST_F(Flow, TheLiveSwitchTurnsOnItsObjectsBeforeHidingTheCameraAndBackInMirrorOrder) {
    start();
    journal.clear();
    auto& view = engine.createObject("View");
    // The view is off while the component is added and its lists are filled, so the first
    // activation finds them complete.
    view.setActive(false);
    auto& live = view.addComponent<LiveScene>();
    for (const char* name : {"A", "B", "C"}) {
        auto& object = engine.createObject(name);
        object.addComponent<Watch>();
        object.setActive(false);
        live.live.emplace_back(&object);
    }
    auto& camera = engine.createObject("Camera1");
    camera.addComponent<Watch>();
    live.Camera1 = &camera;
    // Drops whatever the setup above wrote, such as the switching off of A, B and C, so the
    // journal holds just the switch itself.
    journal.clear();
    view.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"A on", "B on", "C on", "Camera1 off"}));
    journal.clear();
    view.setActive(false);
    // On the way back the list again goes first, in the same order A, B, C, and the camera comes
    // last.
    EXPECT_EQ(journal, (std::vector<std::string>{"A off", "B off", "C off", "Camera1 on"}));
}

TEST_F(Flow, ALiveEntryThatIsGoneIsSkippedWithOneLine) {
    start();
    auto& view = engine.createObject("View");
    view.setActive(false);
    auto& live = view.addComponent<LiveScene>();
    auto& kept = engine.createObject("Kept");
    kept.setActive(false);
    auto& gone = engine.createObject("Gone");
    live.live = {&gone, &kept};
    // The entry keeps its place in the list after its object is destroyed, so the log can name it
    // as live[0], and the next entry must still be switched on.
    engine.destroyImmediate(gone);
    view.setActive(true);
    EXPECT_TRUE(kept.activeSelf());
    EXPECT_EQ(engine.log().count("LiveScene on 'View': live[0] is missing"), 1u);
    // Camera1 was left unset here, which gets a line of its own and does not stop the list.
    EXPECT_EQ(engine.log().count("Camera1 is missing"), 1u);
}

TEST_F(Flow, TheOverlayRemovesItselfAndTheTestButtonOpensTheSampleScene) {
    start();
    auto& overlay = engine.createObject("Overlay");
    overlay.addComponent<loadingcustom>().LoadIT();
    // LoadIT takes its own object away, so the overlay is looked up by name afterwards and not
    // through the reference.
    frames(1);
    EXPECT_EQ(engine.find("Overlay"), nullptr);
    engine.createObject("Test").addComponent<TestGamePlayScript>().LoadSampleScene();
    frames(20);
    EXPECT_EQ(engine.scenes().activeName(), "SampleScene");
}

}  // namespace
