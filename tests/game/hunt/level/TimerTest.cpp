// The level clock.
#include <gtest/gtest.h>

#include "HuntSceneFixture.h"
#include "engine/services/AdService.h"

namespace {

class LevelClock : public hunttest::HuntSceneTest {};

TEST_F(LevelClock, StandsStillUntilTheObjectiveIsConfirmed) {
    options.timeCount[0] = 65.2f;
    enter();
    run(1.0);
    EXPECT_FLOAT_EQ(s.timer->time, 65.2f);
    EXPECT_EQ(s.timerText->text, "");
    confirm();
    engine.tick(kFrame);
    // One frame after confirming, slightly less than 65.2 s is left: one minute and 5 seconds
    // after rounding, shown without a leading zero.
    EXPECT_EQ(s.timerText->text, "1:5");
    EXPECT_EQ(s.timer->minutes, "1");
    EXPECT_EQ(s.timer->seconds, "5");
    EXPECT_LT(s.timer->time, 65.2f);
}

// Seconds that round up to a whole minute carry over instead of reading ":60".
TEST_F(LevelClock, SecondsThatRoundToSixtyCarryIntoTheMinutes) {
    struct Case {
        float left;
        const char* shown;
    };
    // 119.6 s is 1 min 59.6 s; the seconds round to 60 and carry, giving "2:0". 119.4 s rounds
    // down to 59 and stays at "1:59", while 60.2 s has 0.2 s over the minute and shows "1:0".
    for (const Case c : {Case{119.6f, "2:0"}, Case{59.7f, "1:0"}, Case{60.2f, "1:0"}, Case{119.4f, "1:59"}}) {
        SCOPED_TRACE(c.shown);
        options.timeCount[0] = c.left;
        enter();
        confirm();
        engine.tick(kFrame);
        EXPECT_EQ(s.timerText->text, c.shown);
    }
}

TEST_F(LevelClock, TurnsRedBelowTenSecondsAndStaysRed) {
    options.timeCount[0] = 10.1f;
    enter();
    confirm();
    // Leaves about 10.04 s, still above the limit, so the text is white.
    run(0.06);
    EXPECT_EQ(s.timerText->color, glm::vec4(1.0f, 1.0f, 1.0f, 1.0f));
    run(0.1);
    EXPECT_EQ(s.timerText->color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    // About 9.94 s is left. The colour follows the exact time and is already red, while the text
    // rounds up and still reads 10.
    EXPECT_EQ(s.timerText->text, "0:10");
}

TEST_F(LevelClock, AtZeroTheLevelFailsOnce) {
    options.timeCount[0] = 1.0f;
    enter();
    confirm();
    run(1.1);
    EXPECT_TRUE(GlobalScripts::timeOver);
    EXPECT_TRUE(s.timeup->activeSelf());
    EXPECT_TRUE(s.failed->activeSelf());
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.0001f);
    const std::string shown = s.timerText->text;
    // The frame loop goes on; nothing more is shown or reported.
    s.failed->setActive(false);
    run(0.5);
    EXPECT_FALSE(s.failed->activeSelf());
    EXPECT_EQ(s.timerText->text, shown);
}

TEST_F(LevelClock, PauseStopsItAndResumeRunsItOn) {
    options.timeCount[0] = 30.0f;
    enter();
    confirm();
    run(1.0);
    s.hud->OnTapPause();
    EXPECT_TRUE(s.paused->activeSelf());
    EXPECT_FALSE(GlobalScripts::GameStarted);
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.001f);
    // No advertising service was started in this test, so the pause has to work without one and
    // just logs the skipped placement.
    EXPECT_TRUE(engine.log().contains("no advertising service: interstitial 2 skipped"));
    const float left = s.timer->time;
    run(2.0);
    // A clock still creeping along at time scale 0.001 would lose 0.002 s in two seconds and fail
    // this comparison, so pausing has to stop it fully.
    EXPECT_FLOAT_EQ(s.timer->time, left);
    s.hud->OnTapResume();
    EXPECT_FALSE(s.paused->activeSelf());
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.0f);
    run(1.0);
    // The tolerance leaves room for the clock advancing in whole frames.
    EXPECT_NEAR(s.timer->time, left - 1.0f, 0.05f);
}

TEST_F(LevelClock, PauseShowsTheInterstitialOfPlacementTwoWhenAdvertisingIsUp) {
    auto& ads = engine.service<eng::AdService>();
    // Advertising has to be up before the pause, because the interstitial is requested at that
    // moment.
    ads.initialise(true);
    enter();
    confirm();
    s.hud->OnTapPause();
    EXPECT_EQ(ads.interstitialsShown(), 1);
    EXPECT_EQ(ads.showing(), eng::AdService::Showing::Interstitial);
    EXPECT_EQ(ads.showingPlacement(), 2);
}

}  // namespace
