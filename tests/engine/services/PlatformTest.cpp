/*
 * Checks the platform service: quality levels, opening addresses and the quit request. Requests
 * out of range are clamped and reported, unusable addresses are refused before the handler sees
 * them, and quitting only raises a flag that a frame leaves up. The tests read the engine's log as
 * well as the return values, because a refusal has to leave a line there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AddressCases.h"
#include "engine/core/Engine.h"
#include "engine/services/Platform.h"

namespace {

class PlatformTest : public ::testing::Test {
protected:
    eng::Engine engine;
    eng::Platform& platform = engine.service<eng::Platform>();
};

}  // namespace

TEST_F(PlatformTest, QualityLevelIsClampedToTheNamedLevels) {
    EXPECT_EQ(platform.qualityLevel(), 2);
    EXPECT_EQ(platform.qualityName(), "High");
    struct Case {
        int asked;
        int level;
        bool reported;
    };
    // Levels run from 0 to 3 with the default names. A request outside that range goes to the
    // nearer end, -1 to 0 and 1000 to 3, and is the only kind that is reported.
    const std::vector<Case> cases = {
        {0, 0, false}, {3, 3, false}, {-1, 0, true}, {4, 3, true}, {1000, 3, true},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the line looked for can only come from this call.
        engine.log().clear();
        platform.setQualityLevel(c.asked);
        EXPECT_EQ(platform.qualityLevel(), c.level) << c.asked;
        EXPECT_EQ(engine.log().contains("error: quality level " + std::to_string(c.asked)), c.reported) << c.asked;
    }

    // The starting level is clamped against the new names: 5 with two names becomes 1, "Fine".
    platform.setQualityNames({"Fast", "Fine"}, 5);
    EXPECT_EQ(platform.qualityLevel(), 1);
    EXPECT_EQ(platform.qualityName(), "Fine");
    platform.setQualityNames({}, 0);  // refused: the old names and level stay
    EXPECT_EQ(platform.qualityLevelCount(), 2);
    EXPECT_EQ(platform.qualityName(), "Fine");
    EXPECT_TRUE(engine.log().contains("error: quality level names"));
}

TEST_F(PlatformTest, OpenAddressPassesOnlyUsableWebAndStoreLinks) {
    std::vector<std::string> handed;
    platform.setAddressHandler([&](const std::string& address) { handed.push_back(address); });
    std::vector<std::string> expected;
    for (const auto& c : testing_support::addressCases()) {
        SCOPED_TRACE(c.address);
        engine.log().clear();
        // An empty `openProblem` marks an address that must open; otherwise it holds the reason
        // the log must give.
        const bool opened = c.openProblem.empty();
        EXPECT_EQ(platform.openAddress(c.address), opened);
        if (opened) {
            expected.push_back(c.address);
            EXPECT_EQ(engine.log().lines(), std::vector<std::string>{"open address: " + c.address});
        } else {
            ASSERT_EQ(engine.log().lines().size(), 1u);
            EXPECT_TRUE(engine.log().contains("error: open address refused: " + c.openProblem));
        }
    }
    // Compared after the loop and in order, so a refused address that still reached the handler
    // would show up here.
    EXPECT_EQ(handed, expected);
}

TEST_F(PlatformTest, QuitRaisesTheFlagTheLoopReads) {
    EXPECT_FALSE(platform.quitRequested());
    platform.quit();
    EXPECT_TRUE(platform.quitRequested());
    EXPECT_TRUE(engine.log().contains("quit requested"));
    engine.tick(1.0 / 60.0);  // the engine does not act on it: the app loop does
    EXPECT_TRUE(platform.quitRequested());
}
