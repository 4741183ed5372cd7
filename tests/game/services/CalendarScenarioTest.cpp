// The calendar and a rewarded video end to end: `sniper run` plays scenes/calendar-days.txt
// on scenes/calendar.json with the wall clock moved by the script, and the dumps show what a
// player would see.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/SniperProgram.h"

namespace {

const std::string kScenes = SNIPER_SERVICES_SCENES;

// Runs the sniper program and turns its output lines into dumps and one joined log.
class CalendarScenario : public testing_support::SniperProgram {
protected:
    // Every dump of the run, by its time.
    std::vector<nlohmann::json> play() {
        // 10 frames a second for 7 seconds are 70 frames. The days between claims pass in the
        // script's clock jumps, not in played time.
        const auto result = sniper({"run", kScenes + "/calendar.json", "--input", kScenes + "/calendar-days.txt",
                                    "--store", store.string(), "--fps", "10", "--seconds", "7", "--jsonl"});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        std::vector<nlohmann::json> dumps;
        std::istringstream in(result.out);
        for (std::string line; std::getline(in, line);) {
            // Each output line is one JSON value. Dumps keep their order, which the test relies on
            // when it indexes them, and log texts are joined with line breaks.
            const auto entry = nlohmann::json::parse(line);
            if (entry.contains("dump")) dumps.push_back(entry.at("dump"));
            if (entry.contains("log")) log += entry.at("log").get<std::string>() + "\n";
        }
        return dumps;
    }
    // A missing path comes back as a message, so the comparison fails and names the path.
    static std::string text(const nlohmann::json& dump, const std::string& path) {
        for (const auto& t : dump.at("components").at("Text")) {
            if (t.at("path") == path) return t.at("fields").at("text");
        }
        return "no text at " + path;
    }
    // A missing object is recorded as a failure before false is returned; otherwise an
    // EXPECT_FALSE on a mistyped path would pass.
    static bool active(const nlohmann::json& dump, const std::string& path) {
        for (const auto& o : dump.at("objects")) {
            if (o.at("path") == path) return o.at("active");
        }
        ADD_FAILURE() << "no object " << path;
        return false;
    }
    std::string log;
};

const char* kButton = "Canvas/RewardPanel/ClaimArea/Row/ClaimButton";
const char* kCountdown = "Canvas/RewardPanel/Countdown";
const char* kRewardText = "Canvas/RewardPanel/RewardText";

}  // namespace

TEST_F(CalendarScenario, TwoDaysOfClaimsAcrossAWallClockJumpAndARewardedVideo) {
    const auto dumps = play();
    // Fatal, because the indexing below needs all four dumps.
    ASSERT_EQ(dumps.size(), 4u) << log;

    const auto& afterClaim = dumps[0];  // 5 s after the first claim
    EXPECT_EQ(afterClaim.at("store").at("ints").at("Coins"), 100);
    EXPECT_EQ(afterClaim.at("store").at("ints").at("T"), 1);
    EXPECT_EQ(afterClaim.at("store").at("texts").at("claimTime"), "2026-01-01 12:00:00");
    EXPECT_EQ(text(afterClaim, kRewardText), " Day 1 Reward: 100 COINS");
    // The countdown starts from 24 hours, so 5 seconds after the claim 23 : 59 : 55 are left.
    EXPECT_EQ(text(afterClaim, kCountdown), "23 : 59 : 55");
    EXPECT_FALSE(active(afterClaim, kButton));

    const auto& reopened = dumps[1];  // 23 h 58 min later
    // T is 1 while a wait runs and 0 once it has ended, which is also when the line empties and
    // the button returns.
    EXPECT_EQ(reopened.at("store").at("ints").at("T"), 0);
    EXPECT_EQ(text(reopened, kCountdown), "");
    EXPECT_TRUE(active(reopened, kButton));

    const auto& secondDay = dumps[2];
    EXPECT_EQ(secondDay.at("store").at("ints").at("Coins"), 200);
    EXPECT_EQ(secondDay.at("store").at("ints").at("reward"), 2);
    EXPECT_EQ(text(secondDay, kRewardText), " Day 2 Reward: 100 COINS");
    // At the moment of a claim the line reads 60 seconds and not 24 : 0 : 0, as its parts are
    // counted down separately.
    EXPECT_EQ(text(secondDay, kCountdown), "23 : 59 : 60");

    EXPECT_EQ(dumps[3].at("store").at("ints").at("Coins"), 300) << "the rewarded video paid 100 once";
    // The line break between the two texts makes this check that they were logged one directly
    // after the other.
    EXPECT_NE(log.find("day 1 reward claimes\nreward:100\n"), std::string::npos) << log;
}
