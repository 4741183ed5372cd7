// The island HUD's buttons, pressed as a player taps them: pause and resume, and the next
// level after a completed one.
#include <string>

#include <gtest/gtest.h>

#include "tests/content/IslandRun.h"

namespace {

// Runs timed click scripts on the island and checks the state dumps they leave. Since play returns
// only after the whole run, each state of interest needs its own dump line in the script, placed
// between the clicks that enter and leave it. The tests check the exit code and the number of
// dumps before they index them.
class HudNavigation : public content_tests::IslandRun {};

TEST_F(HudNavigation, PauseHoldsTheLevelAndResumeRestoresNormalTime) {
    // The first dump falls between the clicks on Pause and Resume, the second after both. The
    // click at 3 must arrive although game time is nearly stopped by then.
    play("1 click Canvas/Objective/Ok\n2 click Canvas/Pause\n2.5 dump\n3 click Canvas/Paused/Resume\n3.5 dump\n", 4);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(object(dumps[0], "Canvas/Paused", "inHierarchy"), true);
    // Pausing slows time to a thousandth instead of stopping it; the tolerance is tight enough to
    // tell 0.001 from 0.
    EXPECT_NEAR(dumps[0].at("timeScale").get<double>(), 0.001, 1e-7);
    EXPECT_EQ(dumps[0].at("statics").at("GlobalScripts.GameStarted"), false);
    EXPECT_EQ(object(dumps[1], "Canvas/Paused", "inHierarchy"), false);
    EXPECT_EQ(dumps[1].at("timeScale"), 1.0);
    EXPECT_EQ(dumps[1].at("statics").at("GlobalScripts.GameStarted"), true);
}

TEST_F(HudNavigation, NextAfterLevelZeroLoadsLevelOneWithItsBears) {
    std::string script = "1 click Canvas/Objective/Ok\n";
    // Both shots use the same path, which resolves to the stag still standing; the six seconds
    // between them let the first bullet's slow motion end.
    script += content_tests::shootAt(2, "Stag/Body") + content_tests::shootAt(8, "Stag/Body");
    script += "22 dump\n22.5 click Canvas/Success/Next\n28 dump\n";
    play(script, 28.5);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    ASSERT_EQ(dumps.size(), 2u);
    // Next can only be clicked at 22.5 if the panel is already open at 22.
    ASSERT_EQ(object(dumps[0], "Canvas/Success", "inHierarchy"), true);
    const auto& next = dumps[1];
    EXPECT_EQ(next.at("statics").at("GlobalScripts.CurrLevelIndex"), 1);
    EXPECT_EQ(next.at("statics").at("DamageManager.KilledAnimal"), 0);
    EXPECT_EQ(next.at("timeScale"), 1.0);
    EXPECT_EQ(object(next, "Canvas/Hunted", "text"), "0/2");
    EXPECT_EQ(object(next, "Canvas/Objective", "inHierarchy"), true);
    const std::string objective = object(next, "Canvas/Objective/Line", "text").get<std::string>();
    // rfind from position 0 that returns 0 means "starts with".
    EXPECT_EQ(objective.rfind("Hunt down  2 Bear", 0), 0u) << objective;
    EXPECT_EQ(object(next, "Bear", "inHierarchy"), true);
    EXPECT_EQ(storeInt(next, "Unlocked"), 1);
}

TEST_F(HudNavigation, AWonHeadShotLevelTypesItsStoryOnTheGoodJobPanel) {
    // Levels 30 to 59 (and the challenge levels) never show the good-job text before the
    // completion: the panel must bring it, or the story is typed where nobody sees it.
    std::string script = "0 static GlobalScripts.CurrLevelIndex 30\n0.1 load DinoIsland\n1 click Canvas/Objective/Ok\n";
    script += content_tests::shootAt(2, "Stag/Head") + content_tests::shootAt(8, "Bear/Head") +
              content_tests::shootAt(14, "Zebra/Head/Brain Prefeb");
    // One dump a second, 13 in all, so that some catch the story while it is being typed.
    for (int t = 17; t <= 29; ++t) script += std::to_string(t) + " dump\n";
    play(script, 29.5);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    int typing = 0;
    for (const auto& d : dumps) {
        // object gives null for a path not in the scene, which also counts as not true and skips
        // the dump.
        if (object(d, "Canvas/GoodJobPanel", "inHierarchy") != true) continue;
        ++typing;
        EXPECT_EQ(object(d, "Canvas/GoodJob", "inHierarchy"), true) << d.at("t");
        const std::string typed = object(d, "Canvas/GoodJob", "text").get<std::string>();
        // Reversed on purpose: the full story must start with what is typed so far, so "Great hun"
        // passes.
        EXPECT_EQ(std::string("Great hunting! The island is safer now.").rfind(typed, 0), 0u) << typed;
    }
    // Keeps the loop from passing without having checked a single dump.
    EXPECT_GE(typing, 2) << "the story takes about 5 s to type";
    EXPECT_EQ(object(dumps.back(), "Canvas/Success", "inHierarchy"), true);
    EXPECT_EQ(object(dumps.back(), "Canvas/GoodJobPanel", "inHierarchy"), false);
}

}  // namespace
