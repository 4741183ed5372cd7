// The daily reward across two openings of the game: day 1 claimed, the game closed and opened
// again the next morning while the wait still runs (a tap on the claim spot pays nothing),
// and once 23 h 58 min have passed since the claim, day 2 is claimed and paid.
#include <string>

#include <gtest/gtest.h>

#include "tests/journeys/Journey.h"

namespace {

class DailyRewardJourney : public journeys::Journey {};

const std::string kCalendar = "Canvas/Main/Calendar";
const std::string kClaim = kCalendar + "/ClaimArea/Bar/Claim";

TEST_F(DailyRewardJourney, ADayIsClaimedOnceAndTheNextOnlyAfterTheWait) {
    saveInt("Coins", 250);
    // Frames of a quarter second: the claim lands on a whole second of the wall clock.
    run("DinoMainMenu", "1 click " + kClaim + "\n1.25 dump\n", 1.5, 4, {"--wallclock", "2026-03-01T10:00:00"});
    ASSERT_EQ(result.exitCode, 0) << result.err << allLogs();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(storeInt(dumps[0], "Coins"), 350);
    EXPECT_EQ(storeInt(dumps[0], "reward"), 1);
    EXPECT_EQ(dumps[0].at("store").at("texts").at("claimTime"), "2026-03-01 10:00:01");

    // The next morning, 23 h 56 min 59 s after the claim.
    run("DinoMainMenu",
        "0.5 dump\n"
        "0.75 click " +
            kClaim +
            "\n"
            "1 dump\n"
            "1 wallclock +61\n"
            "1.5 dump\n"
            "2 click " +
            kClaim +
            "\n"
            "2.25 dump\n",
        2.5, 4, {"--wallclock", "2026-03-02T09:57:00"});
    ASSERT_EQ(result.exitCode, 0) << result.err << allLogs();
    ASSERT_EQ(dumps.size(), 4u);

    // Still waiting: the countdown shows the minutes left and the claim button stays hidden.
    EXPECT_EQ(object(dumps[0], kCalendar + "/Countdown", "text"), "0 : 3 : 1");
    EXPECT_EQ(object(dumps[0], kClaim, "active"), false);
    EXPECT_EQ(object(dumps[0], kCalendar + "/Days/Day1/Claimed", "active"), true);

    // A tap where the claim button stood pays nothing.
    EXPECT_EQ(storeInt(dumps[1], "Coins"), 350);
    EXPECT_EQ(storeInt(dumps[1], "reward"), 1);
    EXPECT_EQ(storeInt(dumps[1], "T"), 1);

    // The wait is over: the button is back and the line empty.
    EXPECT_EQ(storeInt(dumps[2], "T"), 0);
    EXPECT_EQ(object(dumps[2], kClaim, "active"), true);
    EXPECT_EQ(object(dumps[2], kCalendar + "/Countdown", "text"), "");

    // Day 2 pays its 100 coins and starts the next wait.
    const auto& day2 = dumps[3];
    EXPECT_EQ(storeInt(day2, "Coins"), 450);
    EXPECT_EQ(storeInt(day2, "reward"), 2);
    EXPECT_EQ(storeInt(day2, "T"), 1);
    EXPECT_EQ(object(day2, kCalendar + "/RewardText", "text"), " Day 2 Reward: 100 COINS");
    EXPECT_EQ(object(day2, kCalendar + "/Days/Day2/Claimed", "active"), true);
    EXPECT_EQ(object(day2, kClaim, "active"), false);
    EXPECT_EQ(object(day2, kCalendar + "/Countdown", "text"), "23 : 59 : 60");
    EXPECT_EQ(object(day2, "Canvas/Main/Cash", "text"), "$ 450");
}

}  // namespace
