/*
 * Checks that the pause dialog stops time while it is open, that leaving it starts time again, and
 * that opening it brings up an interstitial once advertising is running. Two small scenes stand in
 * for the island and the main menu, so restarting and going home run through the real scene
 * loader. Tests open the dialog by activating its object.
 */
#include <gtest/gtest.h>

#include "MissionScene.h"
#include "engine/services/AdService.h"
#include "game/mission/MPauseDialog.h"

namespace missiontest {
namespace {

// The island with a hidden pause dialog, and a main menu to go home to.
class Pause : public MissionStatics {
protected:
    Pause() {
        engine.scenes().add("DinoMainMenu", [](eng::Engine& e) { e.createObject("Menu"); });
        // The builder runs on each load of the island, so it points pause at the new dialog and
        // counts the build. A pointer kept from before a load would refer to the previous scene's
        // dialog.
        engine.scenes().add("DinoIsland", [this](eng::Engine& e) {
            ++islandBuilds;
            auto& dialog = e.createObject("PauseDialog");
            dialog.setActive(false);
            pause = &dialog.addComponent<MPauseDialog>();
        });
        engine.scenes().load("DinoIsland");
        engine.tick(0.02);
    }
    MPauseDialog* pause = nullptr;
    int islandBuilds = 0;
};

TEST_F(Pause, OpeningFreezesTimeAndEveryWayOutRestoresIt) {
    struct Case {
        const char* how;
        void (*leave)(MPauseDialog&);
        const char* sceneAfter;
    };
    const Case cases[] = {
        {"Resume", [](MPauseDialog& p) { p.Resume(); }, "DinoIsland"},
        {"hidden by the scene", [](MPauseDialog& p) { p.gameObject().setActive(false); }, "DinoIsland"},
        {"Restart", [](MPauseDialog& p) { p.Restart(); }, "DinoIsland"},
        {"GoHome", [](MPauseDialog& p) { p.GoHome(); }, "DinoMainMenu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // A case that follows one ending in the menu needs the island back, and with it a fresh
        // dialog.
        if (engine.scenes().activeName() != "DinoIsland") {
            engine.scenes().load("DinoIsland");
            engine.tick(0.02);
        }
        ASSERT_NE(pause, nullptr);
        pause->gameObject().setActive(true);
        EXPECT_EQ(engine.time().timeScale(), 0.0f);
        // Taken before leaving, because Restart is recognised by exactly one further build.
        const int builds = islandBuilds;
        c.leave(*pause);
        // 100 frames of 0.02 s make 2 s, enough for the loader to finish.
        engine.runFrames(100, 0.02);  // the loader's screen shows a second at least
        EXPECT_EQ(engine.time().timeScale(), 1.0f);
        EXPECT_EQ(engine.scenes().activeName(), c.sceneAfter);
        if (std::string(c.how) == "Restart") {
            EXPECT_EQ(islandBuilds, builds + 1);
        }
    }
}

TEST_F(Pause, ResumeHidesTheDialog) {
    pause->gameObject().setActive(true);
    pause->Resume();
    EXPECT_FALSE(pause->gameObject().activeSelf());
}

TEST_F(Pause, OpeningShowsInterstitialTwoWhenAdvertisingIsUp) {
    auto& ads = engine.service<eng::AdService>();
    pause->gameObject().setActive(true);  // no advertising yet: only the pause
    EXPECT_EQ(ads.interstitialsShown(), 0);
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    // Closed first, so that the next activation counts as a new opening, this time with
    // advertising up.
    pause->Resume();

    ads.initialise(true);
    pause->gameObject().setActive(true);
    EXPECT_EQ(ads.showing(), eng::AdService::Showing::Interstitial);
    EXPECT_EQ(ads.showingPlacement(), 2);
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
}

}  // namespace
}  // namespace missiontest
