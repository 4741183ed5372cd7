// How hunt levels on the real island end: the zone rules of the later levels, the challenge
// mode's thermal organ shot and the clock running out, each played through the fire button.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/content/IslandRun.h"

namespace {

struct OutcomeCase {
    const char* name;
    int level;
    bool challenge;
    std::vector<std::string> targets;  // aimed at and shot in turn, six seconds apart
    double seconds;
    bool won;
    const char* flag;  // the zone flag the shots leave set, or "" for none to look at
    int coins;
};

class HuntOutcome : public content_tests::IslandRun, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(HuntOutcome, EndsOnTheRightPanel) {
    const OutcomeCase& c = GetParam();
    std::string script = "0 static GlobalScripts.CurrLevelIndex " + std::to_string(c.level) + "\n";
    if (c.challenge) script += "0 static Game_Controller_GZ1.challenge true\n";
    script += "0.1 load DinoIsland\n1 click Canvas/Objective/Ok\n";
    if (c.challenge) script += "1.5 click Canvas/Infrared\n";
    double at = 2.0;
    for (const auto& target : c.targets) {
        script += content_tests::shootAt(at, target);
        at += 6.0;
    }
    script += std::to_string(c.seconds - 0.5) + " dump\n";
    play(script, c.seconds, c.targets.empty() ? 20 : 60);

    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    ASSERT_EQ(dumps.size(), 1u);
    const auto& end = dumps[0];
    EXPECT_EQ(object(end, "Canvas/Success", "inHierarchy"), c.won);
    EXPECT_EQ(object(end, "Canvas/Failed", "inHierarchy"), !c.won);
    EXPECT_NEAR(end.at("timeScale").get<double>(), c.won ? 0.001 : 0.0001, 1e-7);
    EXPECT_EQ(storeInt(end, "Unlocked"), c.won ? 1 : 0);
    EXPECT_EQ(storeInt(end, "Coins"), c.coins);
    if (*c.flag) {
        EXPECT_EQ(end.at("statics").at(std::string("bulletRayHit.") + c.flag), true);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, HuntOutcome,
    testing::Values(
        // Levels 30 to 44 ask for head shots: the middle of the head scores $100 and sets the
        // head flag; a brain shot pays $200.
        OutcomeCase{"HeadShotsWinLevel30",
                    30,
                    false,
                    {"Stag/Head", "Bear/Head", "Zebra/Head/Brain Prefeb"},
                    30,
                    true,
                    "Head_s",
                    400},
        // The bear takes two body shots; with no head hit the full count fails the level.
        OutcomeCase{"BodyShotsLoseLevel30",
                    30,
                    false,
                    {"Stag/Body", "Bear/Body", "Bear/Body", "Zebra/Body"},
                    34,
                    false,
                    "Body_s",
                    200},
        // Levels 45 to 59 ask for body shots.
        OutcomeCase{"BodyShotsWinLevel45",
                    45,
                    false,
                    {"Stag/Body", "Bear/Body", "Bear/Body", "Zebra/Body"},
                    36,
                    true,
                    "Body_s",
                    200},
        // Challenge mode, level 0 (a heart level): thermal on, each stag shot through the heart.
        OutcomeCase{
            "ThermalHeartShotsWinChallengeLevel0", 0, true, {"Stag/Heart", "Stag/Heart"}, 24, true, "Heart_s", 300},
        // Nothing shot: level 0's 120 seconds run out.
        OutcomeCase{"TimeOutLosesLevel0", 0, false, {}, 126, false, "", 0}),
    [](const testing::TestParamInfo<OutcomeCase>& p) { return std::string(p.param.name); });

}  // namespace
