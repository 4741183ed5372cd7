// The autopilot through the real program: from the first scene through the menus into hunt
// levels and from level to level by the success panel, missions one after the other, the
// progress in the save, the same lines for the same seed, and the command lines it refuses.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/SniperProgram.h"

namespace {

class HeadlessPlay : public testing_support::SniperProgram {
protected:
    testing_support::Result play(const std::vector<std::string>& args, const std::filesystem::path& save) {
        std::vector<std::string> full{"play", "--headless", "--store", save.string()};
        full.insert(full.end(), args.begin(), args.end());
        return sniper(full);
    }

    std::string unlocked(const std::filesystem::path& save) {
        const auto r = sniper({"save", "--store", save.string(), "get", "Unlocked"});
        return r.out;
    }

    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(HeadlessPlay, WinsLevelsThroughTheMenusSavesTheProgressAndRepeatsItself) {
    const auto first = play({"--levels", "0-1", "--seed", "7"}, store);
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    for (const char* line :
         {"shown: level selection", "shown: rifle shop", "scene DinoIsland",
          "level 0: objective typed: Hunt down  2 Stag", "level 0: hit Body $50", "level 0: kills 2/2", "level 0: won",
          "level 1: objective typed: Hunt down  2 Bear", "level 1: hit Head $100", "level 1: won",
          "summary: levels 0-1: 2 won, 0 lost, 0 not played", "coins 0 -> 300, hunt progress \"Unlocked\" 2"}) {
        EXPECT_TRUE(has(first.out, line)) << "missing '" << line << "' in\n" << first.out;
    }
    EXPECT_TRUE(has(first.err, "frames per second")) << first.err;
    EXPECT_EQ(unlocked(store), "2\n");

    // The same seed and starting save give the same lines.
    const auto again = play({"--levels", "0-1", "--seed", "7"}, dir / "second.json");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out, first.out);

    // The saved progress opens level 2 in the level selection.
    const auto next = play({"--levels", "2"}, store);
    ASSERT_EQ(next.exitCode, 0) << next.out << next.err;
    EXPECT_TRUE(has(next.out, "level 2: hit Lungs $150")) << next.out;
    EXPECT_TRUE(has(next.out, "summary: levels 2: 1 won")) << next.out;
    EXPECT_EQ(unlocked(store), "3\n");
}

// The tester's hands (--aim) play the same levels to the same end.
TEST_F(HeadlessPlay, TheAimActionPathWinsTheSameLevels) {
    const auto r = play({"--levels", "0-1", "--aim"}, store);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_TRUE(has(r.out, "summary: levels 0-1: 2 won, 0 lost, 0 not played")) << r.out;
}

// The boss hunts open at hunt progress 6: thermal view on and the block's organ (levels 0-4 the
// heart) win the level; short of that progress the run says so before any hunt.
TEST_F(HeadlessPlay, ChallengePlaysTheBossHuntsWithThermalAndOrganShots) {
    const auto locked = play({"--levels", "0", "--challenge"}, store);
    EXPECT_EQ(locked.exitCode, 1) << locked.out << locked.err;
    EXPECT_TRUE(has(locked.out, "the boss hunts are locked in this save")) << locked.out;
    EXPECT_FALSE(has(locked.out, "scene DinoIsland")) << locked.out;

    ASSERT_EQ(sniper({"save", "--store", store.string(), "set", "Unlocked", "6"}).exitCode, 0);
    const auto r = play({"--levels", "0-1", "--challenge"}, store);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    for (const char* line :
         {"shown: thermal button", "With A HEART SHOT by using Infrared Button", "level 0: hit Heart $150",
          "level 0: won", "level 1: hit Heart", "level 1: won", "summary: levels 0-1: 2 won, 0 lost, 0 not played"}) {
        EXPECT_TRUE(has(r.out, line)) << "missing '" << line << "' in\n" << r.out;
    }
}

TEST_F(HeadlessPlay, ALevelLockedInTheSaveIsNotPlayed) {
    const auto r = play({"--levels", "4-5"}, store);
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    EXPECT_TRUE(has(r.out, "level 4 is locked in this save")) << r.out;
    EXPECT_TRUE(has(r.out, "summary: levels 4-5: 0 won, 0 lost, 2 not played")) << r.out;
}

TEST_F(HeadlessPlay, WinsMissionsThroughTheMissionMenuOneAfterTheOther) {
    const auto r = play({"--missions", "0-1"}, store);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    for (const char* line : {"shown: mission selection", "shown: mission rifle panel",
                             "mission 0: statement typed: ", "mission 0: kills 2/2",
                             "mission 0: shown: mission complete", "mission 0: won", "mission 1: won",
                             "summary: missions 0-1: 2 won, 0 lost, 0 not played", "missions \"UnlockedMissions\" 2"}) {
        EXPECT_TRUE(has(r.out, line)) << "missing '" << line << "' in\n" << r.out;
    }
    EXPECT_FALSE(has(r.out, "kills 3/2")) << "no shot after the count asked for";
    // The autopilot fires only once the crosshair shows its lock (an animal behind a tree is
    // left for later), and a locked head shot fells an animal: one shot per kill.
    for (const char* mission : {"mission 0", "mission 1"}) {
        SCOPED_TRACE(mission);
        const std::size_t at = r.out.find(std::string("\n  ") + mission + ": won at ");
        ASSERT_NE(at, std::string::npos) << r.out;
        const std::string line = r.out.substr(at + 3, r.out.find('\n', at + 3) - at - 3);
        int killed = 0, needed = 0, shots = -1;
        ASSERT_EQ(
            std::sscanf(line.substr(line.find("kills")).c_str(), "kills %d/%d, %d shots", &killed, &needed, &shots), 3)
            << line;
        EXPECT_EQ(killed, needed) << line;
        EXPECT_EQ(shots, killed) << line;
    }
}

struct BadArguments {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    const char* says;
};

class HeadlessPlayRefuses : public HeadlessPlay, public testing::WithParamInterface<BadArguments> {};

TEST_P(HeadlessPlayRefuses, WithAClearMessage) {
    const BadArguments& c = GetParam();
    const auto r = play(c.args, store);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.out << r.err;
    EXPECT_TRUE(has(r.err, c.says)) << r.err;
    EXPECT_FALSE(std::filesystem::exists(store)) << "nothing was played, so nothing was saved";
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, HeadlessPlayRefuses,
    testing::Values(
        BadArguments{"Backwards", {"--levels", "5-2"}, 2, "--levels 5-2: the range runs backwards (5 comes after 2)"},
        BadArguments{
            "NotANumber", {"--levels", "x"}, 2, "--levels x: --levels wants A-B or A, whole numbers from 0 to 59"},
        BadArguments{"OpenEnd", {"--levels", "3-"}, 2, "--levels 3-: --levels wants A-B"},
        BadArguments{"PastTheLast", {"--levels", "0-60"}, 2, "--levels 0-60: 60 is past the last one (59)"},
        BadArguments{"Both", {"--levels", "0", "--missions", "0"}, 2, "choose --levels or --missions, not both"},
        BadArguments{"MissionsBackwards", {"--missions", "3-1"}, 2, "--missions 3-1: the range runs backwards"},
        // Checked against the island's missions first (it used to wait 900 s of game time).
        BadArguments{
            "MissionsPastTheIsland", {"--missions", "0-30"}, 2, "--missions 0-30: the island has 10 missions (0-9)"},
        BadArguments{"MissionsAllPastTheIsland", {"--missions", "40-41"}, 2, "the island has 10 missions"},
        BadArguments{"UnknownOption", {"--level", "3"}, 2, "--level"},
        BadArguments{"ChallengeMissions", {"--missions", "0", "--challenge"}, 2, "--challenge plays hunt levels"}),
    [](const testing::TestParamInfo<BadArguments>& p) { return std::string(p.param.name); });

}  // namespace
