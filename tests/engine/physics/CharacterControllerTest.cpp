// The character mover on the ground and against a wall.
#include <gtest/gtest.h>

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
