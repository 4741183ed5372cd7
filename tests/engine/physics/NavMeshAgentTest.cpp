// The navigation agent walking over a sloping terrain to its stopping distance.
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/NavMeshAgent.h"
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

}  // namespace
