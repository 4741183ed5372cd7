// The island's clocks as a player lives them: the level timer freezes the scene when it is
// created and the objective typer lifts the freeze in the same first frame, so the objective
// types at normal speed while the level clock holds its limit until the player confirms; a
// locked shot then flies in slow motion that costs real seconds but hardly any level time,
// and once the bullet is gone the time scale is exactly 1 again and stays there.
#include <string>

#include <gtest/gtest.h>

#include "tests/journeys/Journey.h"

namespace {

class IslandTimeJourney : public journeys::Journey {
protected:
    static double timerLeft(const nlohmann::json& dump) { return fields(dump, "Timer", "GameController").at("time"); }
};

TEST_F(IslandTimeJourney, TheStartFreezeLiftsAndALockedShotsSlowMotionEndsAtNormalTime) {
    run("DinoIsland",
        "0 dump Timer\n"
        "0.5 dump Timer\n"
        "1 click Canvas/Objective/Ok\n"
        "1.5 dump Timer\n"
        "2 aim Stag/Body\n"
        "2.1 button down Fire1\n"
        "2.2 button up Fire1\n"
        "2.5 dump Timer TimeManager\n"
        "4.5 dump Timer\n"
        "5 dump Timer\n"
        "6 dump Timer\n",
        6.5, 60);
    ASSERT_EQ(result.exitCode, 0) << result.err << allLogs();
    ASSERT_EQ(dumps.size(), 7u);

    // First frame: normal time already, the objective typing, the clock not yet running.
    const auto& first = dumps[0];
    EXPECT_EQ(first.at("frame"), 1);
    EXPECT_EQ(first.at("timeScale"), 1.0) << "the objective typer lifts the timer's start freeze";
    EXPECT_EQ(object(first, "Canvas/Objective", "active"), true);
    EXPECT_EQ(first.at("statics").at("GlobalScripts.GameStarted"), false);
    EXPECT_EQ(timerLeft(first), 120.0);
    const std::string typed = object(dumps[1], "Canvas/Objective/Line", "text").get<std::string>();
    EXPECT_EQ(typed.rfind("Hunt down  2 St", 0), 0u) << "half a second of typing at normal speed: " << typed;
    EXPECT_EQ(timerLeft(dumps[1]), 120.0) << "the level clock waits for the player";
    EXPECT_EQ(object(dumps[1], "Canvas/Clock", "text"), "");

    // Confirmed: the clock counts game time.
    EXPECT_NEAR(timerLeft(dumps[2]), 119.5, 0.02);
    EXPECT_EQ(dumps[2].at("timeScale"), 1.0);

    // The locked shot in flight: deep slow motion, asked for by the look-ahead.
    const auto& flight = dumps[3];
    EXPECT_EQ(flight.at("statics").at("follow.followChk"), true);
    EXPECT_EQ(object(flight, "Bullet", "active"), true);
    EXPECT_LT(flight.at("timeScale").get<double>(), 0.02);
    EXPECT_NEAR(fields(flight, "TimeManager", "Time").at("slowDownFactor").get<double>(), 0.01, 1e-6);
    EXPECT_LT(dumps[4].at("timeScale").get<double>(), 0.02) << "two real seconds later, still slow";

    // The bullet gone and the stag down: normal time, and the slow flight cost the level clock
    // well under a tenth of a second of its 2.5 real seconds.
    const auto& after = dumps[5];
    EXPECT_EQ(object(after, "Bullet", "path"), nullptr);
    EXPECT_EQ(after.at("statics").at("DamageManager.KilledAnimal"), 1);
    EXPECT_EQ(after.at("timeScale"), 1.0);
    EXPECT_LT(timerLeft(dumps[3]) - timerLeft(after), 0.1);

    // A second later normal time holds (no recovery step leaves it at 0.5) and the clock
    // counts a whole second again.
    EXPECT_EQ(dumps[6].at("timeScale"), 1.0);
    EXPECT_NEAR(timerLeft(after) - timerLeft(dumps[6]), 1.0, 0.02);
}

// Pause in the middle of a locked shot's slow motion: the look-ahead's slow-motion requests and
// the bullet's hand-back used to overwrite the pause's 0.001 within a few frames, so the bullet
// scored and killed behind the pause panel. Now the pause holds for as long as the panel is up,
// and resume gives the shot its slow motion back; the shot then ends as it would have.
TEST_F(IslandTimeJourney, PauseDuringALockedShotsSlowMotionHoldsAndResumeRestoresIt) {
    run("DinoIsland",
        "1 click Canvas/Objective/Ok\n"
        "2 aim Stag/Body\n"
        "2.1 button down Fire1\n"
        "2.2 button up Fire1\n"
        "2.5 dump Timer TimeManager\n"
        "2.6 click Canvas/Pause\n"
        "2.7 dump Timer\n"
        "5.5 dump Timer\n"
        "6 click Canvas/Paused/Resume\n"
        "6.1 dump Timer TimeManager\n"
        "10 dump Timer\n",
        10.5, 60);
    ASSERT_EQ(result.exitCode, 0) << result.err << allLogs();
    ASSERT_EQ(dumps.size(), 5u);

    const auto& flight = dumps[0];
    ASSERT_EQ(object(flight, "Bullet", "active"), true);
    const double slow = flight.at("timeScale").get<double>();
    ASSERT_LT(slow, 0.02);

    // Paused: the scale the pause wrote stays for the three seconds the panel is up; the bullet
    // is still on its way and nothing was scored or killed.
    for (const auto* paused : {&dumps[1], &dumps[2]}) {
        SCOPED_TRACE(paused->at("t").dump());
        EXPECT_EQ(object(*paused, "Canvas/Paused", "active"), true);
        EXPECT_NEAR(paused->at("timeScale").get<double>(), 0.001, 1e-9);
        EXPECT_EQ(object(*paused, "Bullet", "active"), true);
        EXPECT_EQ(paused->at("statics").at("DamageManager.KilledAnimal"), 0);
        EXPECT_EQ(paused->at("statics").at("bulletRayHit.Bullet_hitted"), false);
    }
    EXPECT_NEAR(timerLeft(dumps[1]), timerLeft(dumps[2]), 1e-6) << "the level clock stands";

    // Resumed: slow motion again (not normal time), the bullet still flying.
    const auto& resumed = dumps[3];
    EXPECT_EQ(object(resumed, "Canvas/Paused", "active"), false);
    EXPECT_EQ(object(resumed, "Bullet", "active"), true);
    EXPECT_LT(resumed.at("timeScale").get<double>(), 0.02);
    EXPECT_GT(resumed.at("timeScale").get<double>(), 0.001);

    // The shot ends as unpaused shots do: the stag down, normal time.
    const auto& after = dumps[4];
    EXPECT_EQ(object(after, "Bullet", "path"), nullptr);
    EXPECT_EQ(after.at("statics").at("DamageManager.KilledAnimal"), 1);
    EXPECT_EQ(after.at("timeScale"), 1.0);
}

// The same story in a mission: the last deer's shot rides the rifle's slow bullet view, the
// player pauses in the middle of it and resumes, and the shot ends as it would have.
TEST_F(IslandTimeJourney, AMissionPausedDuringTheLastShotsBulletViewHoldsAndResumeRestoresIt) {
    run("Blank",
        "0 static MIslandMode.missions true\n"
        "0 static MGameManager.MissionNumber 0\n"
        "0.1 load DinoIsland\n" +
            content_tests::shootAt(2, "M1 Deer 1/Body") + content_tests::shootAt(7, "M1 Deer 2/Body") +
            "8.5 dump\n"
            "9 click Mission Canvas/OnFoot/Pause\n"
            "9.5 dump\n"
            "12 dump\n"
            "12.5 click Mission Canvas/PauseDialog/Resume\n"
            "13 dump\n"
            "27 dump\n",
        27.5, 60);
    ASSERT_EQ(result.exitCode, 0) << result.err << allLogs();
    ASSERT_EQ(dumps.size(), 5u);
    const std::string counter = "Mission Canvas/OnFoot2/KillCount";

    const auto& view = dumps[0];
    ASSERT_EQ(object(view, counter, "text"), "1/2");
    const double slow = view.at("timeScale").get<double>();
    ASSERT_GT(slow, 0.0);
    ASSERT_LT(slow, 1.0) << "the last shot's bullet view runs in slow motion";

    for (const auto* paused : {&dumps[1], &dumps[2]}) {
        SCOPED_TRACE(paused->at("t").dump());
        EXPECT_EQ(object(*paused, "Mission Canvas/PauseDialog", "inHierarchy"), true);
        EXPECT_EQ(paused->at("timeScale"), 0.0) << "the pause holds";
        EXPECT_EQ(object(*paused, counter, "text"), "1/2");
    }

    const auto& resumed = dumps[3];
    EXPECT_EQ(object(resumed, "Mission Canvas/PauseDialog", "inHierarchy"), false);
    EXPECT_GT(resumed.at("timeScale").get<double>(), 0.0);
    EXPECT_LT(resumed.at("timeScale").get<double>(), 1.0) << "the bullet view's slow motion is back";
    EXPECT_EQ(object(resumed, counter, "text"), "1/2");

    const auto& won = dumps[4];
    EXPECT_EQ(object(won, counter, "text"), "2/2");
    EXPECT_EQ(object(won, "Mission Canvas/CompleteDialog", "inHierarchy"), true);
    EXPECT_EQ(won.at("timeScale"), 1.0);
}

}  // namespace
