// The mission result panels.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/services/AdService.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "game/hunt/level/HuntLevelKinds.h"
#include "game/hunt/level/MissionFailPanel.h"
#include "game/hunt/level/MissionSuccessPanel.h"
#include "game/mission/MGameManager.h"

namespace {

// Runs the panels without a hunt level. The two scenes are empty but registered, so leaving a
// panel really changes the active scene.
class MissionPanels : public ::testing::Test {
protected:
    MissionPanels() {
        game::registerHuntLevelKinds();
        eng::StaticsTable::global().resetAll();
        // The manager is a singleton that outlives the fixture, so it is reset here and again in
        // the destructor.
        MGameManager::Reset();
        engine.scenes().add("DinoMainMenu", [](eng::Engine&) {});
        engine.scenes().add("DinoIsland", [](eng::Engine&) {});
    }
    ~MissionPanels() override { MGameManager::Reset(); }

    // The object is made inactive before the panel is added, so the panel's work on being shown
    // waits until the test calls setActive(true). Rewards and store values can be set up before
    // that.
    template <class Panel>
    Panel& panel() {
        auto& object = engine.createObject("Panel");
        object.setActive(false);
        return object.addComponent<Panel>();
    }

    eng::Engine engine{5};
    eng::KeyValueStore store;
    eng::Prefs::Scope scope{store};
};

TEST_F(MissionPanels, SuccessPaysTheRewardAndOpensTheNextMissionFromTheFurthestOne) {
    struct Case {
        int mission;
        int unlocked;
        int expectedUnlocked;
        int expectedMission;
    };
    // Mission 2 at the limit opens 3. Mission 4 with 1 unlocked opens 5, so the new limit is the
    // mission plus one and not the old limit plus one. Replaying mission 1 with 6 unlocked changes
    // neither number.
    for (const Case& c : {Case{2, 2, 3, 3}, Case{4, 1, 5, 5}, Case{1, 6, 6, 1}}) {
        SCOPED_TRACE(c.mission);
        store.setInt("Coins", 100);
        store.setInt("UnlockedMissions", c.unlocked);
        MGameManager::Instance().MissionNumber = c.mission;
        MGameManager::Instance().reward = 500;
        auto& success = panel<MissionSuccessPanel>();
        success.gameObject().setActive(true);
        EXPECT_EQ(store.getInt("Coins"), 600);
        EXPECT_EQ(store.getInt("UnlockedMissions"), c.expectedUnlocked);
        EXPECT_EQ(MGameManager::Instance().MissionNumber, c.expectedMission);
        EXPECT_TRUE(engine.log().contains("interstitial 4"));
    }
}

// The payment belongs to showing the panel, not to finishing the mission: 300 + 300 from an empty
// store makes 600.
TEST_F(MissionPanels, ShowingTheSuccessPanelTwicePaysTwice) {
    MGameManager::Instance().reward = 300;
    store.setInt("UnlockedMissions", 9);
    auto& success = panel<MissionSuccessPanel>();
    success.gameObject().setActive(true);
    success.gameObject().setActive(false);
    success.gameObject().setActive(true);
    EXPECT_EQ(store.getInt("Coins"), 600);
}

TEST_F(MissionPanels, NextHidesThePanelAndButtonsLeaveAtNormalSpeed) {
    auto& success = panel<MissionSuccessPanel>();
    success.gameObject().setActive(true);
    success.NextButton();
    EXPECT_FALSE(success.gameObject().activeSelf());

    // Slows time as a lost level does, to show that the button restores normal speed before it
    // leaves.
    engine.time().setTimeScale(0.0001f);
    success.GoHome();
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.0f);
    // 75 frames of 0.02 s are 1.5 s, enough for the scene change to finish.
    engine.runFrames(75, 0.02);  // through the scene loader
    EXPECT_EQ(engine.scenes().activeName(), "DinoMainMenu");

    // Created only now, because the scene has changed since the first panel was made.
    auto& fail = panel<MissionFailPanel>();
    fail.gameObject().setActive(true);
    EXPECT_TRUE(engine.log().contains("interstitial 5"));
    engine.time().setTimeScale(0.0001f);
    fail.Restart();
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.0f);
    engine.runFrames(75, 0.02);
    EXPECT_EQ(engine.scenes().activeName(), "DinoIsland");
}

TEST_F(MissionPanels, ResultPanelsShowTheirInterstitialsWhenAdvertisingIsUp) {
    auto& ads = engine.service<eng::AdService>();
    ads.initialise(true);
    panel<MissionSuccessPanel>().gameObject().setActive(true);
    EXPECT_EQ(ads.showingPlacement(), 4);
    // The first advertisement is closed before the second panel appears, so placement 5 can come
    // up as a new one and the count reaches 2.
    ads.closeShowing();
    panel<MissionFailPanel>().gameObject().setActive(true);
    EXPECT_EQ(ads.showingPlacement(), 5);
    EXPECT_EQ(ads.interstitialsShown(), 2);
}

}  // namespace
