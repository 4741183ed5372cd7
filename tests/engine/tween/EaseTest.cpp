/*
 * Samples the easing curves between 0 and 1 and checks their end values, their steady rise and the
 * shape of the two in-out curves.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutLeavingThatRange) {
    using eng::Ease;
    for (auto e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InOutSine}) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_FLOAT_EQ(eng::applyEase(e, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(eng::applyEase(e, 1.0f), 1.0f);
        float previous = 0.0f;
        for (int i = 1; i <= 100; ++i) {
            const float v = eng::applyEase(e, static_cast<float>(i) / 100.0f);
            // Comparing with the previous sample shows that the curve never falls, and starting
            // from 0 also bounds it from below.
            EXPECT_GE(v, previous);
            EXPECT_LE(v, 1.0f);
            previous = v;
        }
    }
}

TEST(Ease, InOutCurvesAreSlowAtBothEndsAndHalfwayAtTheMiddle) {
    for (auto e : {eng::Ease::InOutQuad, eng::Ease::InOutSine}) {
        EXPECT_NEAR(eng::applyEase(e, 0.5f), 0.5f, 1e-6f);
        EXPECT_LT(eng::applyEase(e, 0.1f), 0.1f);
        EXPECT_GT(eng::applyEase(e, 0.9f), 0.9f);
    }
    // 2 * 0.25 * 0.25 = 0.125.
    EXPECT_FLOAT_EQ(eng::applyEase(eng::Ease::InOutQuad, 0.25f), 0.125f);
}

}  // namespace
