// The daily reward once a wait has ended and the player did not claim at once: whether the
// player went hunting or quit the game, the calendar offers CLAIM again the next time it
// opens, and the claim pays the next day. (The calendar's own set-up shows the button only
// before the first claim, and the end of a wait shows it only while the menu is open.)
#include <string>

#include <gtest/gtest.h>

#include "tests/journeys/Journey.h"

namespace {

class CalendarReturnJourney : public journeys::Journey {};

const std::string kCalendar = "Canvas/Main/Calendar";
const std::string kClaim = kCalendar + "/ClaimArea/Bar/Claim";

// Day 1 claimed, then the wall clock moved a day on: the wait ends with the menu open.
const std::string kClaimAndWait = "1 click " + kClaim +
                                  "\n"
                                  "1.5 wallclock +86400\n"
                                  "2 dump\n";

TEST_F(CalendarReturnJourney, AfterAHuntTheCalendarOffersTheNextDay) {
    saveInt("Coins", 0);
    run("DinoMainMenu",
        kClaimAndWait +
            "2.5 click Canvas/Main/Modes/Hunt\n"
            "3 click Canvas/Levels/Grid/Level0\n"
            "3.5 click Canvas/Levels/Start\n"
            "4 click Canvas/Shop/Select\n"
            "14 dump\n"
            "14.5 click Canvas/Objective/Ok\n"
            "15.5 click Canvas/Pause\n"
            "16 click Canvas/Paused/Home\n"
            "18.5 dump\n"
            "19 click " +
            kClaim + "\n19.5 dump\n",
        20, 60, {"--wallclock", "2026-03-01T10:00:00"});
    ASSERT_EQ(result.exitCode, 0) << result.err << allLogs();
    ASSERT_EQ(dumps.size(), 4u);

    // The wait is over while the menu is open: CLAIM is back, but the player goes hunting.
    EXPECT_EQ(storeInt(dumps[0], "reward"), 1);
    EXPECT_EQ(storeInt(dumps[0], "T"), 0);
    EXPECT_EQ(object(dumps[0], kClaim, "active"), true);
    EXPECT_EQ(dumps[1].at("scene"), "DinoIsland");

    // Home from the hunt: the calendar opens with day 2 to claim and shows CLAIM.
    const auto& back = dumps[2];
    ASSERT_EQ(back.at("scene"), "DinoMainMenu");
    EXPECT_EQ(object(back, kClaim, "inHierarchy"), true);
    EXPECT_EQ(object(back, kCalendar + "/Days/Day1/Claimed", "active"), true);

    // The claim pays day 2 and starts the next wait.
    const auto& paid = dumps[3];
    EXPECT_EQ(storeInt(paid, "reward"), 2);
    EXPECT_EQ(storeInt(paid, "Coins"), storeInt(back, "Coins") + 100);
    EXPECT_EQ(storeInt(paid, "T"), 1);
    EXPECT_EQ(object(paid, kCalendar + "/RewardText", "text"), " Day 2 Reward: 100 COINS");
    EXPECT_EQ(object(paid, kClaim, "active"), false);
}

TEST_F(CalendarReturnJourney, AfterAQuitTheCalendarOffersTheNextDayOnTheNextStart) {
    saveInt("Coins", 0);
    run("DinoMainMenu", kClaimAndWait, 2.5, 4, {"--wallclock", "2026-03-01T10:00:00"});
    ASSERT_EQ(result.exitCode, 0) << result.err << allLogs();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(storeInt(dumps[0], "T"), 0);
    EXPECT_EQ(object(dumps[0], kClaim, "active"), true);

    // The game closed without claiming and started again that evening.
    run("DinoMainMenu", "0.5 dump\n1 click " + kClaim + "\n1.5 dump\n", 2, 4, {"--wallclock", "2026-03-02T20:00:00"});
    ASSERT_EQ(result.exitCode, 0) << result.err << allLogs();
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(object(dumps[0], kClaim, "inHierarchy"), true);
    EXPECT_EQ(object(dumps[0], kCalendar + "/Countdown", "text"), "");
    EXPECT_EQ(storeInt(dumps[1], "reward"), 2);
    EXPECT_EQ(storeInt(dumps[1], "Coins"), 200);
    EXPECT_EQ(object(dumps[1], kCalendar + "/Days/Day2/Claimed", "active"), true);
}

TEST_F(CalendarReturnJourney, AFinishedCalendarOffersNoClaim) {
    saveInt("reward", 30);
    run("DinoMainMenu", "0.5 dump\n", 1, 4);
    ASSERT_EQ(result.exitCode, 0) << result.err << allLogs();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(object(dumps[0], kClaim, "active"), false);
}

}  // namespace
