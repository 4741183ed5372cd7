/*
 * Checks eng::applyEase from three sides: the ends and direction of each listed curve, known
 * values at the quarter points, and the slow start and finish of the in-out pair. The tests share
 * no state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/tween/Ease.h"

namespace {

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutLeavingThatRange) {
    using eng::Ease;
    // A curve added to Ease is not picked up by itself; it has to be added to this list.
    for (auto e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InOutSine}) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_FLOAT_EQ(eng::applyEase(e, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(eng::applyEase(e, 1.0f), 1.0f);
        // Starting at 0 makes the rising check double as the lower bound: no value can fall below
        // 0 without falling below its predecessor.
        float previous = 0.0f;
        for (int i = 1; i <= 100; ++i) {
            const float v = eng::applyEase(e, static_cast<float>(i) / 100.0f);
            EXPECT_GE(v, previous);
            EXPECT_LE(v, 1.0f);
            previous = v;
        }
    }
}

TEST(Ease, EachCurvePassesThroughItsOwnPointsOnTheWay) {
    using eng::Ease;
    struct Case {
        Ease ease;
        const char* name;
        float quarter, half, threeQuarters;
    };
    // About 0.1464; the curve is symmetric about its middle, so three quarters is 1 minus this,
    // about 0.8536.
    const float sineQuarter = 0.5f * (1.0f - std::cos(std::numbers::pi_v<float> * 0.25f));
    // For example, in-quad at a quarter is 0.25² = 0.0625, and out-quad is 1 - 0.75² = 0.4375.
    const Case cases[] = {
        {Ease::Linear, "linear", 0.25f, 0.5f, 0.75f},
        {Ease::InQuad, "in-quad", 0.0625f, 0.25f, 0.5625f},
        {Ease::OutQuad, "out-quad", 0.4375f, 0.75f, 0.9375f},
        {Ease::InOutQuad, "in-out-quad", 0.125f, 0.5f, 0.875f},
        {Ease::InOutSine, "in-out-sine", sineQuarter, 0.5f, 1.0f - sineQuarter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(eng::applyEase(c.ease, 0.25f), c.quarter, 1e-6f);
        EXPECT_NEAR(eng::applyEase(c.ease, 0.5f), c.half, 1e-6f);
        EXPECT_NEAR(eng::applyEase(c.ease, 0.75f), c.threeQuarters, 1e-6f);
    }
}

TEST(Ease, InOutCurvesAreSlowAtBothEndsAndHalfwayAtTheMiddle) {
    for (auto e : {eng::Ease::InOutQuad, eng::Ease::InOutSine}) {
        EXPECT_NEAR(eng::applyEase(e, 0.5f), 0.5f, 1e-6f);
        EXPECT_LT(eng::applyEase(e, 0.1f), 0.1f);
        EXPECT_GT(eng::applyEase(e, 0.9f), 0.9f);
    }
    EXPECT_FLOAT_EQ(eng::applyEase(eng::Ease::InOutQuad, 0.25f), 0.125f);
}

}  // namespace
