/*
 * Checks that generators with equal seeds stay in step draw by draw, that another seed departs
 * from them, and that draws keep inside their bounds.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    eng::Random a(42), b(42), c(43);
    bool differs = false;
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int x = a.range(3, 7);
        EXPECT_EQ(x, b.range(3, 7));
        differs |= x != c.range(3, 7);
        EXPECT_GE(x, 3);
        EXPECT_LT(x, 7);
        seen.insert(x);
        const float f = a.range(-1.0f, 1.0f);
        // b repeats a's draws, results unused, to stay level with it for the next comparison.
        b.range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
        EXPECT_NEAR(glm::length(a.rotation()), 1.0f, 1e-5f);
        b.rotation();
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(seen.size(), 4u) << "every whole number of the range comes up";
    EXPECT_EQ(a.range(5, 5), 5);
    EXPECT_EQ(a.range(5, 2), 5);
}
