// The character mover on the ground and against a wall.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <glm/trigonometric.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Flat ground at y = 0, a wall whose face is at x = 4.5, and a capsule 2 m tall, 0.5 m wide.
struct Yard {
    eng::Engine engine;
    eng::CharacterController* mover = nullptr;

    explicit Yard(glm::vec3 start) {
        engine.createObject("ground").addComponent<eng::TerrainCollider>();
        auto& wall = engine.createObject("wall");
        wall.transform().setPosition({5, 2, 0});
        wall.addComponent<eng::BoxCollider>().size = {1, 4, 20};
        auto& player = engine.createObject("player");
        player.transform().setPosition(start);
        mover = &player.addComponent<eng::CharacterController>();  // centre at the object, feet 1 m below
    }
    glm::vec3 at() const { return mover->transform().position(); }
    // One frame of walking by `perSecond` with the game's own gravity on top.
    void walk(glm::vec3 perSecond, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (mover->isGrounded() && fall < 0) fall = 0;
            fall -= 9.81f * static_cast<float>(kFrame);
            mover->move((perSecond + glm::vec3(0, fall, 0)) * static_cast<float>(kFrame));
            engine.tick(kFrame);
        }
    }
    float fall = 0;
};

TEST(CharacterControllerTest, FallsOntoTheGroundAndStands) {
    Yard y({0, 4, 0});
    y.walk({0, 0, 0}, 30);
    EXPECT_FALSE(y.mover->isGrounded()) << "still in the air after half a second";
    y.walk({0, 0, 0}, 90);
    EXPECT_TRUE(y.mover->isGrounded());
    EXPECT_NEAR(y.at().y, 1.0f, 0.01f);
    y.walk({2, 0, 0}, 60);  // walks on without sinking or hopping
    EXPECT_TRUE(y.mover->isGrounded());
    EXPECT_NEAR(y.at().y, 1.0f, 0.01f);
    EXPECT_NEAR(y.at().x, 2.0f, 0.05f);
}

TEST(CharacterControllerTest, StopsAtAWallAndSlidesAlongIt) {
    Yard y({0, 1, 0});
    y.walk({6, 0, 0}, 60);
    EXPECT_NEAR(y.at().x, 4.0f, 0.01f) << "the capsule's side rests on the wall's face";
    EXPECT_TRUE(y.mover->collisionFlags() & eng::kCollidedSides);
    EXPECT_TRUE(y.mover->isGrounded());
    y.walk({3, 0, 3}, 60);  // into the wall at 45 degrees: only the part along it remains
    EXPECT_NEAR(y.at().x, 4.0f, 0.01f);
    EXPECT_NEAR(y.at().z, 3.0f, 0.05f);
}

TEST(CharacterControllerTest, PassesTriggersAndIsSeenByRays) {
    Yard y({0, 1, 0});
    auto& gate = y.engine.createObject("gate");
    gate.transform().setPosition({2, 1, 0});
    auto& ball = gate.addComponent<eng::SphereCollider>();
    ball.isTrigger = true;
    y.walk({3, 0, 0}, 60);
    EXPECT_NEAR(y.at().x, 3.0f, 0.05f);
    eng::RaycastHit hit;
    ASSERT_TRUE(y.engine.service<eng::Physics>().raycast(y.at() + glm::vec3(0, 10, 0), {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "player");
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f) << "the top of the capsule";
}

}  // namespace

namespace {

// A ramp of `degrees` rising along +z from z = 2 (clear of the yard's wall), a height field
// 40 m wide and long.
void addRamp(eng::Engine& engine, float degrees) {
    auto& ramp = engine.createObject("ramp");
    ramp.transform().setPosition({-20, 0, 2});
    const int n = 41;
    std::vector<float> heights;
    const float rise = std::tan(glm::radians(degrees));
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) heights.push_back(static_cast<float>(j) * rise);
    }
    ramp.addComponent<eng::TerrainCollider>().setHeights(n, n, 1.0f, heights);
}

// The ramp's surface under z.
float rampHeight(float degrees, float z) { return std::max(0.0f, (z - 2.0f) * std::tan(glm::radians(degrees))); }

}  // namespace

TEST(CharacterControllerTest, ClimbsLedgesUpToItsStepOffsetOnly) {
    struct Case {
        float ledge;  // height of a box ledge starting at x = 2
        bool climbs;
    };
    // (The capsule's round bottom rides an edge a little higher than the offset itself.)
    const Case cases[] = {{0.1f, true}, {0.25f, true}, {0.6f, false}, {1.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ledge);
        Yard y({0, 1, 0});
        auto& ledge = y.engine.createObject("ledge");
        ledge.transform().setPosition({3, c.ledge / 2, 0});
        ledge.addComponent<eng::BoxCollider>().size = {2, c.ledge, 10};
        y.walk({2, 0, 0}, 120);
        if (c.climbs) {
            EXPECT_GT(y.at().x, 2.5f);
            EXPECT_NEAR(y.at().y, 1.0f + c.ledge, 0.02f);
            EXPECT_TRUE(y.mover->isGrounded());
        } else {
            EXPECT_NEAR(y.at().x, 1.5f, 0.02f) << "stopped at the ledge's face";
            EXPECT_NEAR(y.at().y, 1.0f, 0.02f);
        }
    }
}

TEST(CharacterControllerTest, WalksUpSlopesWithinItsLimitOnly) {
    struct Case {
        float degrees;
        bool climbs;
    };
    const Case cases[] = {{20.0f, true}, {40.0f, true}, {55.0f, false}, {70.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        Yard y({0, 1, 0});
        addRamp(y.engine, c.degrees);
        y.walk({0, 0, 2}, 240);  // 8 m of walking
        const float z = y.at().z;
        if (c.climbs) {
            EXPECT_GT(z, 6.0f);
            EXPECT_GT(y.at().y, 1.0f + rampHeight(c.degrees, z) - 0.05f) << "on the ramp, not in it";
            EXPECT_TRUE(y.mover->isGrounded());
        } else {
            EXPECT_LT(z, 3.0f);
            EXPECT_LT(y.at().y, 2.5f);
        }
    }
}

TEST(CharacterControllerTest, LongMovesStopAtThinWallsAndNothingFallsThroughTheGround) {
    {
        Yard y({0, 1, 0});
        auto& thin = y.engine.createObject("thin");
        thin.transform().setPosition({100, 1, 0});
        thin.addComponent<eng::BoxCollider>().size = {0.2f, 2, 10};
        y.mover->move({-200, 0, 0});  // away from the yard's wall, through the thin one
        y.mover->move({400, 0, 0});
        EXPECT_LT(y.at().x, 4.01f) << "stopped by the yard's wall first";
        y.mover->transform().setPosition({50, 1, 0});
        y.engine.tick(kFrame);
        y.mover->move({200, 0, 0});
        EXPECT_NEAR(y.at().x, 99.4f, 0.01f) << "stopped at the thin wall's face";
    }
    // Falling from 40 m onto a 30 degree slope at every frame length, short and very long.
    for (double frame : {0.001, 1.0 / 60.0, 0.1, 0.5, 1.0, 3.0}) {
        SCOPED_TRACE(frame);
        Yard y({0, 40, 12});
        addRamp(y.engine, 30.0f);
        y.engine.tick(frame);
        float fall = 0;
        const int frames = static_cast<int>(std::ceil(8.0 / frame));
        for (int i = 0; i < frames; ++i) {
            fall -= 9.81f * static_cast<float>(frame);
            if (y.mover->isGrounded()) fall = -1.0f;
            y.mover->move({0, fall * static_cast<float>(frame), 0});
            y.engine.tick(frame);
            ASSERT_GT(y.at().y, 1.0f + rampHeight(30.0f, y.at().z) - 0.05f) << "frame " << i;
        }
        EXPECT_TRUE(y.mover->isGrounded());
    }
}
