// Separation of two shapes when one sits deep inside the other: the push must be the real
// depth along the way out of least overlap, not a token nudge away from the other's centre.
#include <cmath>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/ShapeDistance.h"

namespace {

struct DepthCase {
    const char* what;
    eng::Shape a, b;
    float depth;       // how far a sinks into b
    glm::vec3 normal;  // from b toward a
};

const glm::quat kTurnZ = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1));

TEST(ShapeDistanceTest, DeepOverlapsGiveTheLeastPushOut) {
    const eng::Shape floor = eng::Shape::box({0, -0.5f, 0}, {10, 0.5f, 10});
    const DepthCase cases[] = {
        {"ball centre under the floor's top", eng::Shape::sphere({5, -0.1f, 0}, 0.05f), floor, 0.15f, {0, 1, 0}},
        {"ball centre near the floor's side", eng::Shape::sphere({9.9f, -0.5f, 3}, 0.2f), floor, 0.3f, {1, 0, 0}},
        {"box sunk in the floor", eng::Shape::box({5, 0.15f, 0}, {0.25f, 0.25f, 0.25f}), floor, 0.1f, {0, 1, 0}},
        {"box sunk in the floor from below",
         eng::Shape::box({5, -1.1f, 0}, {0.25f, 0.25f, 0.25f}),
         floor,
         0.15f,
         {0, -1, 0}},
        {"floor against a box sunk in it",
         floor,
         eng::Shape::box({5, 0.15f, 0}, {0.25f, 0.25f, 0.25f}),
         0.1f,
         {0, -1, 0}},
        {"turned box resting in the floor",
         eng::Shape::box({0, 0.2f, 0}, {0.3f, 0.3f, 0.3f}, kTurnZ),
         floor,
         0.3f * (std::cos(glm::radians(30.0f)) + std::sin(glm::radians(30.0f))) - 0.2f,
         {0, 1, 0}},
        {"capsule lying through the floor",
         eng::Shape::capsule({-3, -0.2f, 0}, {3, -0.2f, 0}, 0.1f),
         floor,
         0.3f,
         {0, 1, 0}},
        {"ball centre on a capsule's axis",
         eng::Shape::sphere({0, 0.5f, 0}, 0.1f),
         eng::Shape::capsule({0, 0, 0}, {0, 2, 0}, 0.2f),
         0.3f,
         {}},
        {"ball centres in one place",
         eng::Shape::sphere({1, 1, 1}, 0.1f),
         eng::Shape::sphere({1, 1, 1}, 0.2f),
         0.3f,
         {0, 1, 0}},
        {"apart: a gap, not a depth", eng::Shape::sphere({0, 0.5f, 0}, 0.25f), floor, -0.25f, {0, 1, 0}},
    };
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Separation sep;
        ASSERT_TRUE(eng::separation(c.a, c.b, sep));
        EXPECT_NEAR(-sep.distance, c.depth, 1e-5f);
        EXPECT_NEAR(glm::length(sep.normal), 1.0f, 1e-5f);
        if (c.normal != glm::vec3(0.0f)) {
            EXPECT_NEAR(glm::dot(sep.normal, c.normal), 1.0f, 1e-5f);
        } else {
            // Any way out across the capsule is as short as another; along its axis it is not.
            EXPECT_NEAR(sep.normal.y, 0.0f, 1e-5f);
        }
        EXPECT_TRUE(eng::shapesOverlap(c.a, c.b) == (c.depth >= 0.0f));
    }
}

}  // namespace
