// The last mission's completion dialog: NEXT has no mission after the tenth to open, so it
// takes the player back to the menu (before, it left an empty island behind the dialog); on
// an earlier mission NEXT opens the next one in place.
#include <string>

#include <gtest/gtest.h>

#include "tests/journeys/Journey.h"

namespace {

class LastMissionJourney : public journeys::Journey {};

// The island as the mission menu's PLAY leaves it for mission `number`, its completion dialog
// shown (it pays and opens the next mission as it appears), then NEXT.
std::string completeAndNext(int number) {
    return "0 static MIslandMode.missions true\n0 static MGameManager.MissionNumber " + std::to_string(number) +
           "\n0.1 load DinoIsland\n"
           "3 activate Mission Canvas/CompleteDialog true\n"
           "3.5 click Mission Canvas/CompleteDialog/Next\n"
           "6 dump\n";
}

TEST_F(LastMissionJourney, NextAfterTheTenthMissionGoesBackToTheMenu) {
    saveInt("UnlockedMissions", 9);
    run("DinoMainMenu", completeAndNext(9), 6.5, 30);
    ASSERT_EQ(result.exitCode, 0) << result.err << allLogs();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0].at("scene"), "DinoMainMenu");
    EXPECT_EQ(dumps[0].at("timeScale"), 1.0);
    EXPECT_EQ(storeInt(dumps[0], "UnlockedMissions"), 10);
    for (const auto& line : logs) EXPECT_EQ(line.find("is outside its"), std::string::npos) << line;
}

TEST_F(LastMissionJourney, NextAfterAnEarlierMissionOpensTheNextOneInPlace) {
    saveInt("UnlockedMissions", 3);
    run("DinoMainMenu", completeAndNext(3), 6.5, 30);
    ASSERT_EQ(result.exitCode, 0) << result.err << allLogs();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0].at("scene"), "DinoIsland");
    EXPECT_EQ(object(dumps[0], "Missions/Mission 5", "active"), true);
    EXPECT_EQ(object(dumps[0], "Mission Canvas/CompleteDialog", "inHierarchy"), false);
}

}  // namespace
