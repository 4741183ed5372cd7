// The navigation agent walking over a sloping terrain to its stopping distance, and around the
// rocks, trees and walls of a flat field: never through one, and standing still, honest about the
// distance left, where it cannot get further.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/NavGrid.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/ShapeDistance.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace {

constexpr double kFrame = 1.0 / 30.0;

// Each test gets its own engine, with the agent starting at x = 2, z = 2. The 0.5 base offset is
// what the height checks add to the slope.
struct Slope {
    eng::Engine engine;
    eng::NavMeshAgent* agent = nullptr;

    Slope() {
        // 50 x 50 m rising 1 m per 10 m along x.
        std::vector<float> h(11 * 11);
        for (int j = 0; j < 11; ++j) {
            // Height depends on the column alone: column 4 is at x = 20 and 2 m high.
            for (int i = 0; i < 11; ++i) h[static_cast<std::size_t>(j * 11 + i)] = static_cast<float>(i) * 0.5f;
        }
        engine.createObject("terrain").addComponent<eng::TerrainCollider>().setHeights(11, 11, 5.0f, h);
        auto& dog = engine.createObject("dog");
        dog.transform().setPosition({2, 0, 2});
        agent = &dog.addComponent<eng::NavMeshAgent>();
        agent->stoppingDistance = 2;
        agent->baseOffset = 0.5f;
    }
    glm::vec3 at() const { return agent->transform().position(); }
};

TEST(NavMeshAgentTest, WalksOverTheGroundAndHaltsAtItsStoppingDistance) {
    Slope s;
    const glm::vec3 target(32, 0, 42);  // 50 m away across the ground
    ASSERT_TRUE(s.agent->setDestination(target));
    s.engine.runFrames(30, kFrame);
    EXPECT_NEAR(glm::length(s.agent->velocity()), 3.5f, 0.01f) << "up to speed within a second";
    // The ground is x / 10 high, so at x = 12 the agent should be at 1.7.
    EXPECT_NEAR(s.at().y, s.at().x * 0.1f + 0.5f, 1e-3f) << "feet on the slope";
    // The 48 m to walk take about 14 s at 3.5 m/s, so 15 more seconds leave time to halt.
    s.engine.runFrames(15 * 30, kFrame);
    EXPECT_NEAR(s.agent->remainingDistance(), 2.0f, 0.01f);
    EXPECT_EQ(s.agent->velocity(), glm::vec3(0.0f));
    EXPECT_NEAR(s.at().y, s.at().x * 0.1f + 0.5f, 1e-3f);
    const glm::vec3 forward = s.agent->transform().forward();
    // The way from (2, 2) to (32, 42) is 30 along x and 40 along z; 0.99 allows about 8 degrees.
    EXPECT_GT(glm::dot(forward, glm::normalize(glm::vec3(30, 0, 40))), 0.99f) << "faces where it walked";
}

TEST(NavMeshAgentTest, StopHoldsAndResumeCarriesOn) {
    Slope s;
    s.agent->setDestination({32, 0, 42});
    s.engine.runFrames(60, kFrame);
    const glm::vec3 held = s.at();
    s.agent->stop();
    EXPECT_EQ(s.agent->velocity(), glm::vec3(0.0f)) << "a stopped agent stands still at once";
    s.engine.runFrames(60, kFrame);
    // Exact equality is meant: even a small drift over the two seconds fails.
    EXPECT_EQ(s.at(), held);
    EXPECT_EQ(s.agent->velocity(), glm::vec3(0.0f));
    EXPECT_TRUE(s.agent->isStopped());
    s.agent->resume();
    s.engine.runFrames(20 * 30, kFrame);
    EXPECT_NEAR(s.agent->remainingDistance(), 2.0f, 0.01f);
    s.agent->setEnabled(false);
    s.agent->setDestination({2, 0, 2});
    s.engine.runFrames(30, kFrame);
    // The agent halted 2 m short of the far point, so the start is 48 m away. Walking for that
    // second would have shortened the distance well beyond the tolerance.
    EXPECT_NEAR(s.agent->remainingDistance(), 50.0f - 2.0f, 0.05f) << "a disabled agent stands still";
}

// ---- around obstacles ----

// A flat 100 x 100 m field centred on the origin, with obstacles placed in code and a deer.
struct Field {
    eng::Engine engine;
    eng::NavMeshAgent* agent = nullptr;
    std::vector<eng::Collider*> obstacles;

    explicit Field(glm::vec3 start = {0, 0, -20}) {
        auto& ground = engine.createObject("ground");
        ground.transform().setPosition({-50, 0, -50});
        ground.addComponent<eng::TerrainCollider>().setHeights(21, 21, 5.0f, std::vector<float>(21 * 21, 0.0f));
        auto& deer = engine.createObject("deer");
        deer.transform().setPosition(start);
        agent = &deer.addComponent<eng::NavMeshAgent>();
    }
    glm::vec3 at() const { return agent->transform().position(); }

    eng::BoxCollider& rock(glm::vec3 centre, glm::vec3 size, float yawDegrees = 0.0f) {
        auto& o = engine.createObject("rock");
        o.transform().setPosition(centre);
        o.transform().setRotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
        auto& box = o.addComponent<eng::BoxCollider>();
        box.size = size;
        obstacles.push_back(&box);
        return box;
    }
    void tree(glm::vec3 foot, float radius) {
        auto& o = engine.createObject("tree");
        o.transform().setPosition(foot + glm::vec3(0, 4, 0));
        auto& c = o.addComponent<eng::CapsuleCollider>();
        c.radius = radius;
        c.height = 8.0f;
        obstacles.push_back(&c);
    }
    void boulder(glm::vec3 centre, float radius) {
        auto& o = engine.createObject("boulder");
        o.transform().setPosition(centre);
        auto& sphere = o.addComponent<eng::SphereCollider>();
        sphere.radius = radius;
        obstacles.push_back(&sphere);
    }

    // The agent's body: an upright capsule of its radius from the step height to its height.
    bool bodyTouchesAnObstacle() const {
        const glm::vec3 p = at();
        const float r = agent->radius, low = eng::NavGrid::kStepHeight;
        const eng::Shape body = eng::Shape::capsule({p.x, low + r, p.z}, {p.x, agent->height - r, p.z}, r);
        for (const eng::Collider* c : obstacles) {
            if (eng::shapesOverlap(body, c->worldShape())) return true;
        }
        return false;
    }
    // Runs frames, failing the test at the first frame the body touches an obstacle.
    void walk(double seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) {
            engine.tick(kFrame);
            if (bodyTouchesAnObstacle()) {
                ADD_FAILURE() << "the body touches an obstacle at (" << at().x << ", " << at().z << ") after frame "
                              << i;
                return;
            }
        }
    }
    float straightTo(glm::vec3 p) const { return std::hypot(p.x - at().x, p.z - at().z); }
};

TEST(NavMeshAgentTest, WalksAroundWhatStandsInTheWayWithoutEverTouchingIt) {
    struct Case {
        const char* name;
        std::function<void(Field&)> build;
    };
    const std::vector<Case> cases = {
        {"a rock square across the way",
         [](Field& f) {
             f.rock({0, 1, 0}, {6, 2, 6});
         }},
        {"a long wall turned 30 degrees",
         [](Field& f) {
             f.rock({0, 1.5f, 0}, {24, 3, 1}, 30.0f);
         }},
        {"a boulder",
         [](Field& f) {
             f.boulder({0.3f, 0.5f, 0}, 3.0f);
         }},
        {"a row of trees with one gap",
         [](Field& f) {
             for (int i = -10; i <= 10; ++i) {
                 if (i != 3) f.tree({static_cast<float>(i) * 1.5f, 0, 0}, 0.3f);  // the gap: 3 m from trunk to trunk
             }
         }},
        {"a cup open away from the goal",  // a straight walk ends in its bottom: only a search gets out
         [](Field& f) {
             f.rock({0, 1, -8}, {12, 2, 1});
             f.rock({-6, 1, -12}, {1, 2, 9});
             f.rock({6, 1, -12}, {1, 2, 9});
         }},
    };
    const glm::vec3 goal(0, 0, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        c.build(f);
        f.engine.tick(kFrame);
        ASSERT_TRUE(f.agent->setDestination(goal));
        EXPECT_EQ(f.agent->pathStatus(), eng::NavGrid::Status::Complete);
        EXPECT_GE(f.agent->corners().size(), 2u) << "the straight line is blocked: the path turns";
        const float planned = f.agent->remainingDistance();
        EXPECT_GT(planned, 40.0f) << "longer than the straight 40 m";
        EXPECT_LT(planned, 70.0f) << "but no wild detour";
        f.walk(30.0);
        EXPECT_LT(f.agent->remainingDistance(), 0.01f);
        EXPECT_LT(f.straightTo(goal), 0.01f);
        EXPECT_EQ(f.agent->velocity(), glm::vec3(0.0f));
    }
}

// Each body has its own grid: a gap a slim deer passes is too narrow for a bear, which goes round.
TEST(NavMeshAgentTest, AWideBodyGoesRoundAGapASlimOneWalksThrough) {
    struct Case {
        float radius;
        float longest;  // planned path, metres
        float shortest;
    };
    for (const Case& c : {Case{0.3f, 41.0f, 40.0f}, Case{0.9f, 60.0f, 45.0f}}) {
        SCOPED_TRACE(c.radius);
        Field f;
        f.rock({-7.2f, 1.5f, 0}, {12, 3, 1});  // a wall 26.4 m long, a 2.4 m gap in the middle
        f.rock({7.2f, 1.5f, 0}, {12, 3, 1});
        f.agent->radius = c.radius;
        f.engine.tick(kFrame);
        f.agent->setDestination({0, 0, 20});
        EXPECT_EQ(f.agent->pathStatus(), eng::NavGrid::Status::Complete);
        EXPECT_LT(f.agent->remainingDistance(), c.longest);
        EXPECT_GE(f.agent->remainingDistance(), c.shortest);
        f.walk(40.0);
        EXPECT_LT(f.agent->remainingDistance(), 0.01f);
    }
}

TEST(NavMeshAgentTest, RemainingDistanceFollowsThePathAroundARock) {
    Field f;
    f.rock({0, 1, 0}, {10, 2, 2});
    f.engine.tick(kFrame);
    f.agent->setDestination({0, 0, 20});
    const std::vector<glm::vec3> corners = f.agent->corners();
    ASSERT_GE(corners.size(), 2u);
    float length = 0.0f;
    glm::vec3 from = f.at();
    for (glm::vec3 c : corners) {
        length += std::hypot(c.x - from.x, c.z - from.z);
        from = c;
    }
    EXPECT_NEAR(f.agent->remainingDistance(), length, 1e-3f);
    f.walk(2.0);
    // Two seconds in, having sped up at 8 m/s² to 3.5 m/s: 7 m less 3.5²/(2·8) lost to speeding up
    // (give or take what a frame's speed-up adds over the 0.44 s: 8 · dt · 0.44 / 2).
    EXPECT_NEAR(f.agent->remainingDistance(), length - (7.0f - 3.5f * 3.5f / 16.0f), 0.07f);
}

// Where it cannot get: it walks as near as it can, then stands still for good, and says how far
// the destination still is.
TEST(NavMeshAgentTest, AnUnreachableDestinationLeavesItStandingHonestAndStill) {
    struct Case {
        const char* name;
        std::function<void(Field&)> build;
        glm::vec3 goal;
        float nearest;  // the least straight distance to the goal it can reach, roughly
    };
    const std::vector<Case> cases = {
        {"inside a big rock",
         [](Field& f) {
             f.rock({0, 1.5f, 10}, {8, 3, 8});
         },
         {0, 0, 10},
         4.0f + 0.5f},
        {"in a closed pen",
         [](Field& f) {
             f.rock({0, 1, 15}, {10, 2, 1});
             f.rock({0, 1, 25}, {10, 2, 1});
             f.rock({-5, 1, 20}, {1, 2, 11});
             f.rock({5, 1, 20}, {1, 2, 11});
         },
         {0, 0, 20},
         5.5f + 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        c.build(f);
        f.engine.tick(kFrame);
        ASSERT_TRUE(f.agent->setDestination(c.goal));
        EXPECT_EQ(f.agent->pathStatus(), eng::NavGrid::Status::Nearest);
        f.walk(20.0);
        const glm::vec3 stood = f.at();
        EXPECT_GT(f.straightTo(c.goal), c.nearest - 0.01f) << "not into the obstacle";
        EXPECT_LT(f.straightTo(c.goal), c.nearest + 1.0f) << "but as near as it gets";
        for (int i = 0; i < 90; ++i) {  // three more seconds: not a millimetre of back and forth
            f.engine.tick(kFrame);
            ASSERT_EQ(f.at(), stood) << "frame " << i;
            ASSERT_EQ(f.agent->velocity(), glm::vec3(0.0f));
        }
        EXPECT_NEAR(f.agent->remainingDistance(), f.straightTo(c.goal), 1e-4f) << "the true distance left";
        EXPECT_TRUE(f.agent->hasPath());
        for (int i = 0; i < 30; ++i) {  // a target twitching on the spot, set again every frame
            const glm::vec3 twitch = c.goal + glm::vec3(i % 2 ? 0.2f : 0.1f, 0, i % 3 ? 0.3f : 0.05f);
            f.agent->setDestination(twitch);
            f.engine.tick(kFrame);
            ASSERT_EQ(f.at(), stood) << "frame " << i;
            ASSERT_NEAR(f.agent->remainingDistance(), f.straightTo(twitch), 1e-4f);
        }
        f.agent->setDestination({0, 0, -40});  // a reachable destination: it walks again
        f.walk(30.0);
        EXPECT_LT(f.agent->remainingDistance(), 0.01f);
    }
}

TEST(NavMeshAgentTest, ASearchCutShortWalksOnWhileItGetsCloserThenGivesUpStill) {
    Field f;
    f.rock({0, 1.5f, 0}, {40, 3, 1});  // a wall far wider than a small search reaches round
    f.engine.tick(kFrame);
    f.engine.service<eng::NavGrid>().nodeBudget = 64;
    f.agent->setDestination({0, 0, 20});
    EXPECT_EQ(f.agent->pathStatus(), eng::NavGrid::Status::Partial);
    f.walk(20.0);
    EXPECT_EQ(f.agent->pathStatus(), eng::NavGrid::Status::Nearest) << "gave up";
    const glm::vec3 stood = f.at();
    EXPECT_LT(stood.z, 0.0f) << "on its own side of the wall";
    EXPECT_LT(f.straightTo({0, 0, 20}), 22.0f) << "up at the wall";
    f.walk(3.0);
    EXPECT_EQ(f.at(), stood);
    EXPECT_NEAR(f.agent->remainingDistance(), f.straightTo({0, 0, 20}), 1e-4f);

    f.engine.service<eng::NavGrid>().nodeBudget = 4096;  // a search that may go round finds the way
    f.agent->setDestination({0, 0, 20.5f});
    EXPECT_EQ(f.agent->pathStatus(), eng::NavGrid::Status::Complete);
    f.walk(40.0);
    EXPECT_LT(f.agent->remainingDistance(), 0.01f);
}

// A destination beyond one search window is walked in legs of a window each, re-planned at each end.
TEST(NavMeshAgentTest, AFarDestinationIsWalkedInLegs) {
    Field f;
    f.engine.tick(kFrame);
    f.agent->setDestination({0, 0, 480});  // 500 m on, far past the field's end
    EXPECT_EQ(f.agent->pathStatus(), eng::NavGrid::Status::Partial);
    EXPECT_GT(f.agent->corners().back().z, 80.0f) << "a leg reaches most of a window (128 m) on";
    EXPECT_NEAR(f.agent->remainingDistance(), 500.0f, 0.01f) << "the leg and the straight gap after it";
    f.walk(60.0);  // 210 m at 3.5 m/s (less 0.77 m speeding up): onto the second leg
    EXPECT_NEAR(f.straightTo({0, 0, 480}), 500.0f - 210.0f + 0.77f, 0.1f) << "no slowing down between legs";
    EXPECT_NE(f.agent->pathStatus(), eng::NavGrid::Status::Nearest) << "still on its way";
}

// Things that are not in the way: the straight walk stands.
TEST(NavMeshAgentTest, WhatIsNotAStillObstacleDoesNotBendThePath) {
    struct Case {
        const char* name;
        std::function<void(Field&)> build;
    };
    const std::vector<Case> cases = {
        {"a trigger",
         [](Field& f) {
             f.rock({0, 1, 0}, {6, 2, 6}).isTrigger = true;
         }},
        {"a branch above its height",
         [](Field& f) {
             f.boulder({0, 3.5f, 0}, 1.0f);
         }},
        {"a collider on the agent's own child",
         [](Field& f) {
             auto& zone = f.engine.createObject("zone");
             zone.transform().setParent(&f.agent->transform());
             zone.transform().setPosition(f.at() + glm::vec3(0, 1, 0.5f));
             zone.addComponent<eng::BoxCollider>().size = {2, 2, 2};
         }},
        {"another animal that walks",
         [](Field& f) {
             auto& other = f.engine.createObject("boar");
             other.transform().setPosition({0, 1, 0});
             other.addComponent<eng::BoxCollider>().size = {2, 2, 2};
             other.addComponent<eng::NavMeshAgent>();
         }},
        {"a disabled rock",
         [](Field& f) {
             f.rock({0, 1, 0}, {6, 2, 6}).setEnabled(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        c.build(f);
        f.engine.tick(kFrame);
        f.agent->setDestination({0, 0, 20});
        EXPECT_EQ(f.agent->pathStatus(), eng::NavGrid::Status::Complete);
        EXPECT_EQ(f.agent->corners().size(), 1u);
        EXPECT_NEAR(f.agent->remainingDistance(), 40.0f, 1e-3f);
    }
}

TEST(NavMeshAgentTest, PlacedAgainstARockItStepsOutAndWalksOn) {
    Field f({0, 0, -1.2f});  // 0.2 m from the rock's face: closer than its radius and the grid's margin
    f.rock({0, 1, 0}, {4, 2, 2});
    f.engine.tick(kFrame);
    f.agent->setDestination({0, 0, -20});
    EXPECT_EQ(f.agent->pathStatus(), eng::NavGrid::Status::Complete);
    f.engine.runFrames(15, kFrame);  // out of the rock's reach within half a second
    f.walk(10.0);
    EXPECT_LT(f.agent->remainingDistance(), 0.01f);
}

TEST(NavMeshAgentTest, RocksComingAndGoingAreSeenByTheNextPlan) {
    Field f;
    f.engine.tick(kFrame);
    eng::NavGrid& grid = f.engine.service<eng::NavGrid>();
    f.agent->setDestination({0, 0, 20});
    EXPECT_EQ(f.agent->corners().size(), 1u);
    eng::BoxCollider& rock = f.rock({0, 1, 0}, {6, 2, 6});
    f.engine.tick(kFrame);
    f.agent->setDestination({0, 0, 19});
    EXPECT_GE(f.agent->corners().size(), 2u) << "the new rock is in the way";

    const auto built = grid.tilesBuilt();
    auto& zone = f.engine.createObject("zone");  // a trigger appearing rebuilds no tile
    zone.transform().setPosition({0, 1, 10});
    zone.addComponent<eng::BoxCollider>().isTrigger = true;
    f.engine.tick(kFrame);
    f.agent->setDestination({0, 0, 18});
    EXPECT_EQ(grid.tilesBuilt(), built);

    f.obstacles.clear();  // the rock was the only one
    f.engine.destroy(rock.gameObject());
    f.engine.tick(kFrame);
    f.agent->setDestination({0, 0, 20});
    EXPECT_EQ(f.agent->corners().size(), 1u) << "the rock is gone";
    f.walk(20.0);
    EXPECT_LT(f.agent->remainingDistance(), 0.01f);
}

}  // namespace
