// The hunt HUD: start-up, its lines, the tutorial start, navigation, the restart bar and the
// hit labels.
#include <gtest/gtest.h>

#include "HuntSceneFixture.h"
#include "engine/audio/AudioService.h"
#include "game/menus/screens/Guns_Selection_GZ1.h"

namespace {

// Drives the hunt HUD through start, tutorial, scene changes, restart and hit labels. The fixture
// tests first set the stored values, level index or options, then build the scene with enter(),
// start the hunt with confirm() where needed, and let time pass with run(). The kill counter and
// level index are shared state that outlives a scene, so several tests check when they are reset.
// The last test works without the fixture: it builds its own engine and store around a HUD with
// nothing attached.
class Hud : public hunttest::HuntSceneTest {};

TEST_F(Hud, ShowsTheChosenRifleTheObjectiveAndTheLines) {
    // The rifle number counts from 0, so 1 selects the second entry of each list: its model, bolt
    // and dummy are on and the others off.
    Guns_Selection_GZ1::g_no = 1;
    store.setInt("Coins", 250);
    // The level's required kills become the second number of the objective line, 0/4.
    options.kills[0] = 4;
    std::vector<eng::GameObject*> models, bolts, dummies;
    engine.scenes().add("Rifles", [&](eng::Engine& e) {
        e.beginBatch();
        auto& hud = e.createObject("HUD").addComponent<GamePlay_UI_Handler_GZ1>();
        for (int k = 0; k < 3; ++k) {
            models.push_back(&e.createObject("Model" + std::to_string(k)));
            bolts.push_back(&e.createObject("Bolt" + std::to_string(k)));
            hud.GunsModel.emplace_back(models.back());
            hud.GunsBolt.emplace_back(bolts.back());
        }
        // A short list is fine as long as it has the chosen rifle.
        for (int k = 0; k < 2; ++k) {
            dummies.push_back(&e.createObject("Dummy" + std::to_string(k)));
            hud.DummyGuns.emplace_back(dummies.back());
        }
        e.endBatch();
    });
    engine.scenes().load("Rifles");
    engine.tick(kFrame);
    for (const auto* list : {&models, &bolts, &dummies}) {
        for (std::size_t k = 0; k < list->size(); ++k)
            EXPECT_EQ((*list)[k]->activeSelf(), k == 1) << (*list)[k]->name();
    }
    enter();
    EXPECT_TRUE(s.objective->activeSelf());
    EXPECT_TRUE(s.objective->activeInHierarchy());
    EXPECT_EQ(s.hunted->text, "0/4");
    EXPECT_EQ(s.cash->text, "$ 250");
}

TEST_F(Hud, ConfirmingTheObjectiveStartsTheClockAndTheFirstTutorial) {
    enter();
    EXPECT_TRUE(s.hints[0]->activeSelf());  // first hunt: hint 0 from the start
    // The flag is set beforehand so that the check below proves confirming clears it.
    GlobalScripts::timeOver = true;
    confirm();
    EXPECT_TRUE(GlobalScripts::GameStarted);
    EXPECT_FALSE(GlobalScripts::timeOver);
    EXPECT_FALSE(s.objective->activeSelf());
    // Slow motion does not stretch the hints: they run on real time.
    engine.time().setTimeScale(0.001f);
    // Just past 5 s hint 0 gives way to hints 1 and 2. At this time scale 5.1 real seconds are
    // only about 0.005 game seconds.
    run(5.1);
    EXPECT_FALSE(s.hints[0]->activeSelf());
    EXPECT_TRUE(s.hints[1]->activeSelf());
    EXPECT_TRUE(s.hints[2]->activeSelf());
    run(10.0);
    EXPECT_TRUE(s.hints[4]->activeSelf());
    // At 15.1 s the last hint is still up and the tutorial is not yet saved as done; that happens
    // only when it closes, by 20.1 s.
    EXPECT_EQ(store.getInt("Tutorial"), 0);
    run(5.0);
    EXPECT_FALSE(s.hints[4]->activeSelf());
    EXPECT_EQ(store.getInt("Tutorial"), 1);
}

TEST_F(Hud, LaterHuntsShowNoHints) {
    store.setInt("Tutorial", 1);
    enter();
    confirm();
    // Six seconds reach past the 5 s change of hints, so a late hint would show up here too.
    run(6.0);
    for (auto* hint : s.hints) EXPECT_FALSE(hint->activeSelf());
}

TEST_F(Hud, NextAdvancesTheLevelUntilTheLastOneThenGoesHome) {
    // Index 59 is the last level: the first tap moves from 58 to 59 and builds the hunt scene
    // again, the second finds no next level and goes to the menu.
    GlobalScripts::CurrLevelIndex = 58;
    enter();
    HuntLinks::killedAnimal() = 3;
    // Slow motion may still be running when a button is tapped, and the tap has to bring the time
    // scale back to 1 before the scene changes.
    engine.time().setTimeScale(0.001f);
    s.hud->OnTapNext();
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.0f);
    engine.tick(kFrame);
    EXPECT_EQ(GlobalScripts::CurrLevelIndex, 59);
    EXPECT_EQ(HuntLinks::killedAnimal(), 0);
    EXPECT_EQ(engine.scenes().activeName(), "DinoIsland");
    EXPECT_EQ(s.builds, 2);
    HuntLinks::killedAnimal() = 2;
    s.hud->OnTapNext();
    run(1.5);  // through the scene loader, which shows its screen a second at least
    EXPECT_EQ(engine.scenes().activeName(), "DinoMainMenu");
    EXPECT_EQ(GlobalScripts::CurrLevelIndex, 59);
    // The counter was left standing, but the next hunt starts from 0 all the same: the old
    // kills would otherwise complete it at its first kill.
    GlobalScripts::CurrLevelIndex = 0;
    enter();
    EXPECT_EQ(HuntLinks::killedAnimal(), 0);
    EXPECT_EQ(s.hunted->text, "0/1");
    // With the counter back at 0 this kill brings it to 1; the 2 left standing before would have
    // made it 3.
    GamePlay_UI_Handler_GZ1::HuntAnimalKilled();
    EXPECT_EQ(HuntLinks::killedAnimal(), 1);
}

TEST_F(Hud, HomeAndRestartAtOnceResetTheCounter) {
    for (const char* button : {"OnTapRestart_Success", "OnTapHome"}) {
        SCOPED_TRACE(button);
        enter();
        HuntLinks::killedAnimal() = 2;
        engine.time().setTimeScale(0.0001f);
        // The operation is called by name, and the time scale and counter are checked before
        // another frame runs, so both must be reset within the call.
        engine.callOperation(*s.hud, button);
        EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.0f);
        EXPECT_EQ(HuntLinks::killedAnimal(), 0);
        run(1.5);
        EXPECT_EQ(engine.scenes().activeName(), std::string(button) == "OnTapHome" ? "DinoMainMenu" : "DinoIsland");
    }
}

TEST_F(Hud, RestartFillsTheBarForTenScaledSecondsThenReloads) {
    enter();
    // OnTapRestart shows the loading panel only when a panel such as this one was open; the next
    // test covers the other case.
    s.failed->setActive(true);
    engine.service<eng::AudioService>().setPaused(true);
    HuntLinks::killedAnimal() = 1;
    s.hud->OnTapRestart();
    EXPECT_FALSE(s.failed->activeSelf());
    EXPECT_TRUE(s.loadingPanel->activeSelf());
    EXPECT_EQ(HuntLinks::killedAnimal(), 0);
    // The bar fills over ten seconds, so 5 s make 0.5.
    run(5.0);
    EXPECT_NEAR(s.loadingImage->fillAmount(), 0.5f, 0.01f);
    run(5.1);
    EXPECT_FALSE(s.hud->loading);
    // At 10.1 s the bar is done but the old scene still stands; the reload follows about half a
    // second later.
    EXPECT_EQ(s.builds, 1);
    run(0.52);
    EXPECT_EQ(s.builds, 2);
    EXPECT_FALSE(engine.service<eng::AudioService>().paused());
    EXPECT_FLOAT_EQ(s.loadingImage->fillAmount(), 0.0f);  // the new scene's bar
}

TEST_F(Hud, RestartWithoutAnOpenPanelLeavesTheLoadingPanelHidden) {
    enter();
    s.hud->OnTapRestart();
    EXPECT_FALSE(s.loadingPanel->activeSelf());
    // The countdown runs even though its panel is hidden, so the restart does not depend on the
    // display.
    EXPECT_TRUE(s.hud->loading);
}

TEST_F(Hud, HitLabelsHideAfterOneAndAHalfRealSecondsEvenInSlowMotion) {
    enter();
    s.hud->HeadShotScore();
    // Showing the score does not hide it again; this separate routine, started by name, does.
    s.hud->startRoutine(std::string_view("text_off"));
    EXPECT_TRUE(s.hitText->activeSelf());
    EXPECT_TRUE(s.hitText->transform().child(1)->gameObject().activeSelf());
    EXPECT_EQ(s.scoreText->getComponent<eng::Text>()->text, "$100");
    engine.time().setTimeScale(0.001f);
    run(1.4);
    EXPECT_TRUE(s.scoreText->activeSelf());
    // Together 1.52 real seconds have passed, just beyond the 1.5 s limit. On game time the labels
    // would still be up.
    run(0.12);
    EXPECT_FALSE(s.hitText->activeSelf());
    EXPECT_FALSE(s.scoreText->activeSelf());
    EXPECT_FALSE(s.hitText->transform().child(1)->gameObject().activeSelf());
}

TEST_F(Hud, ScoreDisplaysShowTheirLabelAndAwardWithoutPaying) {
    struct Case {
        const char* op;
        const char* label;
        // The child of the hit text that should be on, or -1 when the words are written into the
        // text itself and no child is shown.
        int child;
        const char* award;
    };
    const Case cases[] = {
        {"HeadShotScore", "", 1, "$100"},
        {"BodyShotScore", "", 0, "$50"},
        {"BrainShotScore", "BRAIN SHOT", -1, "$200"},
        {"HeartShotScore", "HEART SHOT", -1, "$100"},
        {"LungsShotScore", "LUNGS SHOT", -1, "$150"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        enter();
        // Leftover text must be replaced even when the new label is empty, or head and body shots
        // would show the previous words beside their own child.
        s.hitText->getComponent<eng::Text>()->text = "old";
        ASSERT_TRUE(engine.callOperation(*s.hud, c.op));
        EXPECT_TRUE(s.hitText->activeSelf());
        EXPECT_TRUE(s.scoreText->activeSelf());
        EXPECT_EQ(s.hitText->getComponent<eng::Text>()->text, c.label);
        EXPECT_EQ(s.scoreText->getComponent<eng::Text>()->text, c.award);
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(s.hitText->transform().child(static_cast<std::size_t>(k))->gameObject().activeSelf(),
                      k == c.child);
        }
        // The award is display only: the stored coins stay at 0.
        EXPECT_EQ(store.getInt("Coins"), 0);
    }
    EXPECT_EQ(engine.log().count("bodyshot"), 3u);
}

TEST_F(Hud, ButtonsPlayTheClickSound) {
    enter();
    auto* click = engine.find("Button Click")->getComponent<eng::AudioSource>();
    click->clip.name = "click";
    click->clip.length = 0.2f;
    // No frame runs between the tap and the check, so the sound has to start within the call
    // itself.
    s.hud->OnTapResume();
    EXPECT_TRUE(click->isPlaying());
}

}  // namespace

// A HUD placed without its panels, texts and bar: each gap is named once, the level still
// starts, ends and restarts.
TEST(BareHud, NamesEachMissingReferenceOnceAndPlaysOn) {
    game::registerHuntLevelKinds();
    // Shared statics outlive a test, so they are reset here and again at the end to keep values
    // from passing between tests.
    eng::StaticsTable::global().resetAll();
    HuntLinks::killedAnimal() = 0;
    eng::Engine engine{2};
    eng::KeyValueStore store;
    // While this scope lives, saved preferences go to the local store, where the test reads the
    // unlocked level.
    eng::Prefs::Scope scope{store};
    int builds = 0;
    engine.scenes().add("Bare", [&builds](eng::Engine& e) {
        e.createObject("HUD").addComponent<GamePlay_UI_Handler_GZ1>().kills = {1};
        ++builds;
    });
    engine.scenes().load("Bare");
    engine.runFrames(10, 0.02);
    auto* hud = GamePlay_UI_Handler_GZ1::instance.get();
    ASSERT_NE(hud, nullptr);
    hud->OnObjectiveOk();
    // The counter is set by hand to the single kill this level asks for before completion is
    // called.
    HuntLinks::killedAnimal() = 1;
    hud->Complete_level();
    // These 300 frames make 6 s, enough for the 3 s wait before completion.
    engine.runFrames(300, 0.02);  // 3 s to the completion; no story to type
    EXPECT_EQ(store.getInt("Unlocked"), 1);
    for (const char* field : {"UICanvas", "ObjectivePanel", "HuntedAnimal", "Cash", "GoodJobText", "GoodJobPanel",
                              "successPanel", "TutorialHandler", "\"Button Click\""}) {
        // Counting exactly one line per name shows that a gap is reported, and not repeated on
        // later frames.
        EXPECT_EQ(engine.log().count(std::string("GamePlay_UI_Handler_GZ1: no ") + field), 1u) << field;
    }
    // The restart waits on scaled time, so the normal scale is put back first; at a slower one the
    // 40 frames, 0.8 s, could end before the reload.
    engine.time().setTimeScale(1.0f);
    hud->OnTapRestart();
    engine.runFrames(40, 0.02);  // no bar to fill: 0.5 s and the scene is loaded again
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(engine.log().count("GamePlay_UI_Handler_GZ1: no loadingimage"), 1u);
    eng::StaticsTable::global().resetAll();
}
