/*
 * Checks the scripted wall clock from two sides. A table feeds date texts to the parser, which
 * must give seconds since 1970 in UTC or nothing at all. A second test drives a clock from an
 * engine's frames and checks that real time and jumps add up.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/script/ScriptedWallClock.h"

namespace {

TEST(ScriptedWallClock, ReadsUtcDatesAndRefusesImpossibleOnes) {
    const struct {
        const char* text;
        std::optional<std::time_t> expected;
    } cases[] = {
        {"1970-01-01T00:00:00", 0},
        {"2026-01-01T12:00:00", eng::ScriptedWallClock::kDefaultStart},
        {"2024-02-29T23:59:59", 1709251199},
        {"2026-02-29T00:00:00", std::nullopt},  // not a leap year
        {"2026-04-31T00:00:00", std::nullopt},
        {"2026-01-01T24:00:00", std::nullopt},
        {"2026-13-01T00:00:00", std::nullopt},
        {"2026-01-01 12:00:00", std::nullopt},
        {"2026-1-01T12:00:00", std::nullopt},
        {"2026-01-01T12:00:0x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eng::ScriptedWallClock::parseDate(c.text), c.expected) << c.text;
    }
}

TEST(ScriptedWallClock, MovesWithRealTimeInWholeSecondsAndWithJumps) {
    eng::Engine engine;
    eng::ScriptedWallClock clock(engine.time(), 1000);
    EXPECT_EQ(clock.now(), 1000);
    engine.time().setTimeScale(0.0f);  // the wall clock follows real time, not game time
    // 15 frames of 0.1 s make 1.5 s, which reads as 1001. The 5 frames after the jump bring it to
    // 2.0 s and 1002, so the half second must not be lost in the jump.
    engine.runFrames(15, 0.1);
    EXPECT_EQ(clock.now(), 1001);
    clock.jump(86400);
    EXPECT_EQ(clock.now(), 1001 + 86400);
    engine.runFrames(5, 0.1);
    EXPECT_EQ(clock.now(), 1002 + 86400);
}

}  // namespace
