// The result check: the rules per mode and level group, one outcome per level, completion and
// failure as the player sees them.
#include <gtest/gtest.h>

#include <algorithm>

#include "HuntSceneFixture.h"
#include "game/weapon/rifle/Gun.h"

namespace {

// None means that neither result panel has come up, as when the level is still being played.
enum class Outcome { None, Success, Failure };

class Results : public hunttest::HuntSceneTest {
protected:
    // Starts a level from scratch: the statics go first because the load reads them, then the
    // objective is confirmed without waiting for its typing. One test can call it for several
    // levels in a row.
    void play(int level, bool challenge) {
        GlobalScripts::CurrLevelIndex = level;
        Game_Controller_GZ1::challenge = challenge;
        enter();
        confirm();
        engine.tick(kFrame);
    }
    // What the player sees 3.1 s (scaled) after the check.
    Outcome seen() {
        if (s.failed->activeSelf()) return Outcome::Failure;
        // Either panel counts as a win, because 3.1 s after the check the story may still be
        // typing and the success panel not yet open.
        if (s.goodJobPanel->activeSelf() || s.success->activeSelf()) return Outcome::Success;
        return Outcome::None;
    }
    // Compares whole lines, so "fail" does not match a longer message. The log belongs to the
    // engine and keeps growing across all play() calls of a test.
    bool loggedLine(const std::string& line) {
        const auto& lines = engine.log().lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(Results, FollowTheRuleOfEachModeAndLevelGroup) {
    using F = HuntLinks::ZoneFlags;
    struct Case {
        const char* what;
        bool challenge;
        int level;
        bool reached;
        F flags;
        bool thermal;
        Outcome expected;
        bool clockStops;
    };
    const F none{}, head{.head = true}, body{.body = true}, heart{.heart = true}, lungs{.lungs = true},
        brain{.brain = true};
    // In normal mode levels up to 29 need kills alone, 30 to 44 a head hit as well and 45 to 59 a
    // body hit. Challenge mode wants the level's own organ and thermal vision together. Once the
    // target is reached it stops the clock even on a failure, unlike the zone rules of normal
    // mode. A missing kill gives no outcome in either mode.
    const Case cases[] = {
        {"normal 12, target reached", false, 12, true, none, false, Outcome::Success, true},
        {"normal 12, one kill short", false, 12, false, none, false, Outcome::None, false},
        // A won level's clock stops with the completion on its way; a failure's keeps running.
        {"normal 35 with a head hit", false, 35, true, head, false, Outcome::Success, true},
        {"normal 35 with only a body hit", false, 35, true, body, false, Outcome::Failure, false},
        {"normal 50 with a body hit", false, 50, true, body, false, Outcome::Success, true},
        {"normal 50 with only a head hit", false, 50, true, head, false, Outcome::Failure, false},
        {"normal 44 short of the target", false, 44, false, none, false, Outcome::None, false},
        // The group boundaries: 29 needs no zone, 30 and 44 a head shot, 45 a body shot.
        {"normal 29, target reached, no zone", false, 29, true, none, false, Outcome::Success, true},
        {"normal 29 with only a body hit", false, 29, true, body, false, Outcome::Success, true},
        {"normal 30 with a head hit", false, 30, true, head, false, Outcome::Success, true},
        {"normal 30 with only a body hit", false, 30, true, body, false, Outcome::Failure, false},
        {"normal 44 with a head hit", false, 44, true, head, false, Outcome::Success, true},
        {"normal 44 with only a body hit", false, 44, true, body, false, Outcome::Failure, false},
        {"normal 45 with a body hit", false, 45, true, body, false, Outcome::Success, true},
        {"normal 45 with only a head hit", false, 45, true, head, false, Outcome::Failure, false},
        {"challenge 22, lungs and thermal", true, 22, true, lungs, true, Outcome::Success, true},
        {"challenge 22, neither", true, 22, true, none, false, Outcome::Failure, true},
        {"challenge 22, lungs without thermal", true, 22, true, lungs, false, Outcome::Failure, true},
        {"challenge 22, thermal without lungs", true, 22, true, none, true, Outcome::Failure, true},
        {"challenge 22, heart is the wrong organ", true, 22, true, heart, true, Outcome::Failure, true},
        {"challenge 3, heart and thermal", true, 3, true, heart, true, Outcome::Success, true},
        {"challenge 12, brain and thermal", true, 12, true, brain, true, Outcome::Success, true},
        {"challenge 45, heart and thermal", true, 45, true, heart, true, Outcome::Success, true},
        {"challenge 58, brain and thermal", true, 58, true, brain, true, Outcome::Success, true},
        {"challenge 10, one kill short", true, 10, false, brain, true, Outcome::None, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        play(c.level, c.challenge);
        // Has to follow play(), since starting a level clears the zone flags.
        HuntLinks::setZoneFlags(c.flags);
        s.controller->isInfrared = c.thermal;
        // The fixture's target is one kill per level, so 1 reaches it and 0 falls one short.
        HuntLinks::killedAnimal() = c.reached ? 1 : 0;
        s.hud->Complete_level();
        // Read straight after the check, before any frame runs, so it shows what the check itself
        // did to the clock.
        EXPECT_EQ(GlobalScripts::GameStarted, !c.clockStops);
        run(3.1);
        EXPECT_EQ(seen(), c.expected);
    }
}

TEST_F(Results, ChallengeOutcomesOfEveryThirdLevelAreLogged) {
    play(0, true);
    HuntLinks::setZoneFlags({.heart = true});
    s.controller->isInfrared = true;
    HuntLinks::killedAnimal() = 1;
    s.hud->Complete_level();
    EXPECT_TRUE(loggedLine("complete"));
    // Level 1 fails here too, with neither organ nor thermal, but writes no line. This has to come
    // before level 6, whose "fail" stays in the log from then on.
    play(1, true);
    HuntLinks::killedAnimal() = 1;
    s.hud->Complete_level();
    EXPECT_FALSE(loggedLine("fail"));
    play(6, true);
    HuntLinks::killedAnimal() = 1;
    s.hud->Complete_level();
    EXPECT_TRUE(loggedLine("fail"));
}

TEST_F(Results, ATargetKillCountsAndRunsTheCheck) {
    // With a target of two, the first kill shows that the count and its text change while the
    // level goes on, and the second that reaching the target ends it without a separate call.
    options.kills[5] = 2;
    play(5, false);
    GamePlay_UI_Handler_GZ1::HuntAnimalKilled();
    engine.tick(kFrame);
    EXPECT_EQ(HuntLinks::killedAnimal(), 1);
    EXPECT_EQ(s.hunted->text, "1/2");
    EXPECT_TRUE(GlobalScripts::GameStarted);
    GamePlay_UI_Handler_GZ1::HuntAnimalKilled();
    EXPECT_EQ(HuntLinks::killedAnimal(), 2);
    EXPECT_FALSE(GlobalScripts::GameStarted);
    EXPECT_TRUE(s.goodJob->gameObject().activeSelf());
}

TEST_F(Results, KillsOutsideAHuntLevelAreNotCounted) {
    // No scene has been entered, so there is no HUD at this point and the call must leave the
    // count alone.
    GamePlay_UI_Handler_GZ1::HuntAnimalKilled();
    EXPECT_EQ(HuntLinks::killedAnimal(), 0);
}

TEST_F(Results, ZoneFlagsOfAnEarlierLevelDoNotCount) {
    // All five flags are raised before the level starts. If the head flag survived the start,
    // level 35 would be won, so the failure proves that the flags were cleared.
    HuntLinks::setZoneFlags({.head = true, .body = true, .heart = true, .lungs = true, .brain = true});
    play(35, false);
    HuntLinks::killedAnimal() = 1;
    s.hud->Complete_level();
    run(3.1);
    EXPECT_EQ(seen(), Outcome::Failure);
}

TEST_F(Results, OnceAnOutcomeIsOnItsWayFurtherChecksDoNothing) {
    store.setInt("Unlocked", 35);
    play(35, false);
    HuntLinks::setZoneFlags({.head = true});
    HuntLinks::killedAnimal() = 1;
    s.hud->Complete_level();
    // Without the head flag the rule of level 35 is no longer met, so a repeated check that still
    // counted would turn the win into a failure.
    HuntLinks::clearZoneFlags();
    s.hud->Complete_level();  // would fail now: ignored
    s.hud->Complete_level();
    run(3.1);
    EXPECT_EQ(seen(), Outcome::Success);
    EXPECT_EQ(store.getInt("Unlocked"), 36);  // advanced once
    // The clock stopped with the completion; running out now fails nothing.
    s.timer->time = 0.0001f;
    run(1.0);
    // The completion already raises timeOver, so the flag alone does not mean a loss; the panels
    // below tell the two apart.
    ASSERT_TRUE(GlobalScripts::timeOver);
    EXPECT_FALSE(s.failed->activeSelf());
    EXPECT_FALSE(s.timeup->activeSelf());
}

// Levels 30-59 kept their clock running after the check: a clock crossing zero in the 3 s
// success wait showed "TIME UP" over a won level.
TEST_F(Results, AWonLevelsClockCannotRunOutInItsSuccessWait) {
    // The first and last level of the head group and of the body group.
    for (const int level : {30, 44, 45, 59}) {
        SCOPED_TRACE(level);
        play(level, false);
        HuntLinks::setZoneFlags(level <= 44 ? HuntLinks::ZoneFlags{.head = true} : HuntLinks::ZoneFlags{.body = true});
        HuntLinks::killedAnimal() = 1;
        // One second left against a wait of three: a clock that kept running would reach zero
        // before the success panel.
        s.timer->time = 1.0f;
        s.hud->Complete_level();
        run(3.1);
        EXPECT_FALSE(s.timeup->activeSelf());
        EXPECT_FALSE(s.failed->activeSelf());
        EXPECT_EQ(seen(), Outcome::Success);
        // The tolerance of 0.02 s is one frame.
        EXPECT_NEAR(s.timer->time, 1.0f, 0.02f) << "the clock stopped at the check";
    }
}

TEST_F(Results, AKillAfterTheTimeRanOutCompletesNothing) {
    options.timeCount[4] = 0.5f;
    play(4, false);
    run(0.6);
    ASSERT_TRUE(s.failed->activeSelf());
    HuntLinks::killedAnimal() = 1;
    s.hud->Complete_level();
    // The failure left time almost standing still. At normal speed, 4 s are enough for a wrongly
    // started 3 s completion to show itself.
    engine.time().setTimeScale(1.0f);
    run(4.0);
    EXPECT_FALSE(s.goodJobPanel->activeSelf());
    EXPECT_FALSE(s.success->activeSelf());
}

TEST_F(Results, CompletionTypesTheStoryOnRealTimeThenShowsTheSuccessPanel) {
    options.story = "Nice";
    options.kills[12] = 3;
    play(12, false);
    HuntLinks::killedAnimal() = 3;
    s.hud->Complete_level();
    EXPECT_TRUE(s.goodJob->gameObject().activeSelf());
    run(2.9);
    EXPECT_FALSE(s.goodJobPanel->activeSelf());
    // Together with the 2.9 s before it this makes 3.02 s, just past the 3 s wait.
    run(0.12);
    EXPECT_TRUE(s.goodJobPanel->activeSelf());
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.001f);
    EXPECT_EQ(s.goodJob->text, "N");
    // 0.3 / 0.125 is 2.4, so two more characters join the "N".
    run(0.3);  // 0.125 s of real time per character, whatever the time scale
    EXPECT_EQ(s.goodJob->text, "Nic");
    // By 0.55 s the fourth character and its pause are over, so the story closes, its text is
    // emptied and the index rests at 4, the length of "Nice".
    run(0.25);
    EXPECT_TRUE(s.success->activeSelf());
    EXPECT_FALSE(s.goodJobPanel->activeSelf());
    EXPECT_FALSE(s.goodJob->gameObject().activeSelf());
    EXPECT_EQ(s.goodJob->text, "");
    EXPECT_EQ(s.hud->i, 4);
    EXPECT_EQ(store.getInt("Pressed"), 1);
}

TEST_F(Results, CompletionOpensTheNextLevelOnlyFromTheFurthestOne) {
    struct Case {
        int level;
        int unlocked;
        int expected;
    };
    // Winning level 12 with 5 stored gives 6, one step and not a jump to 13. Level 3 lies below
    // the stored 7 and changes nothing.
    for (const Case& c : {Case{12, 12, 13}, Case{12, 5, 6}, Case{3, 7, 7}, Case{7, 7, 8}}) {
        SCOPED_TRACE(std::to_string(c.level) + " with " + std::to_string(c.unlocked));
        store.setInt("Unlocked", c.unlocked);
        play(c.level, false);
        HuntLinks::killedAnimal() = 1;
        s.hud->Complete_level();
        run(3.1);
        EXPECT_EQ(store.getInt("Unlocked"), c.expected);
    }
}

TEST_F(Results, AFailedZoneRuleHidesTheFirstThreeScopeOverlaysAfterOneAndAHalfSeconds) {
    play(35, false);
    // Created after play(), because loading the island replaces the scene and its objects.
    auto& rifle = engine.createObject("Rifle").addComponent<Gun>();
    std::vector<eng::GameObject*> overlays;
    for (int k = 0; k < 4; ++k) {
        overlays.push_back(&engine.createObject("Overlay" + std::to_string(k)));
        rifle.crossHairOwnUse.emplace_back(&overlays.back()->addComponent<eng::Image>());
    }
    // One frame lets the rifle register itself as Gun::instance, which the assertion confirms
    // before the test relies on it.
    engine.tick(kFrame);
    ASSERT_EQ(Gun::instance.get(), &rifle);
    HuntLinks::killedAnimal() = 1;
    s.hud->Complete_level();
    // The runs stop at 1.4, 1.6 and 3.1 s, on either side of the overlays' 1.5 s and past the
    // panel's 3 s. The fourth overlay must stay on, so k == 3 is the one expected to be active.
    run(1.4);
    EXPECT_TRUE(overlays[0]->activeSelf());
    run(0.2);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(overlays[static_cast<std::size_t>(k)]->activeSelf(), k == 3) << k;
    EXPECT_FALSE(s.failed->activeSelf());
    run(1.5);
    EXPECT_TRUE(s.failed->activeSelf());
}

TEST_F(Results, AFailedZoneRuleShowsTheFailurePanelAfterThreeSeconds) {
    play(40, false);
    // The kill target is met but no zone flag is set, so level 40 fails on its head rule and not
    // on the count.
    HuntLinks::killedAnimal() = 1;
    s.hud->Complete_level();
    run(2.9);
    EXPECT_FALSE(s.failed->activeSelf());
    run(0.2);
    EXPECT_TRUE(s.failed->activeSelf());
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.0001f);
    // A key that was not written reads as 0, so a failed level leaves the progress untouched.
    EXPECT_EQ(store.getInt("Unlocked"), 0);
}

}  // namespace
