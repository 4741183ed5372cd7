/*
 * Checks the colour arithmetic for readable text against fixed numbers: contrast ratios, relative
 * luminance, blending and the lowest ratio a text may have.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Contrast.h"

namespace {

struct ContrastCase {
    const char* what;
    glm::vec3 a, b;
    float ratio;
};

// Ratios by the WCAG formula (two decimals, as checkers print them).
const ContrastCase kContrast[] = {
    {"black on white", {0, 0, 0}, {1, 1, 1}, 21.0f},
    {"white on white", {1, 1, 1}, {1, 1, 1}, 1.0f},
    {"#777777 on white, just under the floor", {0x77 / 255.0f, 0x77 / 255.0f, 0x77 / 255.0f}, {1, 1, 1}, 4.48f},
    {"#767676 on white, just over it", {0x76 / 255.0f, 0x76 / 255.0f, 0x76 / 255.0f}, {1, 1, 1}, 4.54f},
    {"pure red on black", {1, 0, 0}, {0, 0, 0}, 5.25f},
    {"order does not matter", {1, 1, 1}, {0, 0, 1}, 8.59f},
};

TEST(ContrastTest, RatiosFollowTheRelativeLuminanceFormula) {
    for (const auto& c : kContrast) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(eng::contrastRatio(c.a, c.b), c.ratio, 0.01f);
    }
    // A full channel gives just its weight. Red on black in the table follows from it: (0.2126 +
    // 0.05) / 0.05 = 5.25.
    EXPECT_NEAR(eng::relativeLuminance({1, 0, 0}), 0.2126f, 1e-4f);
    EXPECT_NEAR(eng::relativeLuminance({0, 1, 0}), 0.7152f, 1e-4f);
    // Out-of-range and NaN channels clamp instead of poisoning the ratio.
    EXPECT_NEAR(eng::contrastRatio({2.0f, NAN, -1.0f}, {1, 0, 0}), 1.0f, 1e-4f);
}

TEST(ContrastTest, BlendingAndFloors) {
    // Half of white over black gives 0.5 in each channel; with alpha 0 the background comes
    // through unchanged.
    const glm::vec3 half = eng::blendOver({1, 1, 1, 0.5f}, {0, 0, 0});
    EXPECT_FLOAT_EQ(half.r, 0.5f);
    EXPECT_EQ(eng::blendOver({1, 0, 0, 0}, {0, 0, 1}), glm::vec3(0, 0, 1));
    EXPECT_FLOAT_EQ(eng::contrastFloor(14.0f, false), 4.5f);
    EXPECT_FLOAT_EQ(eng::contrastFloor(24.0f, false), 3.0f);
    // The flag lowers the size at which 3.0 is enough: 19 qualifies with it, 18 does not.
    EXPECT_FLOAT_EQ(eng::contrastFloor(19.0f, true), 3.0f);
    EXPECT_FLOAT_EQ(eng::contrastFloor(18.0f, true), 4.5f);
}

}  // namespace
