// Rigid bodies: falling at the physics step, pushes by mode, drag, spin, resting on the ground.
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace {

constexpr double kStep = 0.02;  // the default physics step; one per frame below

eng::Rigidbody& bodyAt(eng::Engine& engine, glm::vec3 where) {
    auto& o = engine.createObject("body");
    o.transform().setPosition(where);
    return o.addComponent<eng::Rigidbody>();
}

TEST(RigidbodyTest, FallsUnderGravityStepByStep) {
    eng::Engine engine;
    auto& falling = bodyAt(engine, {0, 100, 0});
    auto& floating = bodyAt(engine, {5, 100, 0});
    floating.useGravity = false;
    auto& held = bodyAt(engine, {10, 100, 0});
    held.isKinematic = true;
    engine.runFrames(50, kStep);
    // Velocity first, then position: after n steps y = y0 - g dt^2 n (n + 1) / 2.
    EXPECT_NEAR(falling.transform().position().y, 100.0 - 9.81 * kStep * kStep * 50 * 51 / 2, 1e-3);
    EXPECT_NEAR(falling.velocity().y, -9.81f, 1e-4f);
    EXPECT_EQ(floating.transform().position().y, 100.0f);
    EXPECT_EQ(held.transform().position().y, 100.0f);

    engine.service<eng::Physics>().setGravity({0, 0, 1});
    engine.runFrames(1, kStep);
    EXPECT_NEAR(falling.velocity().z, 0.02f, 1e-6f);
}

struct PushCase {
    eng::ForceMode mode;
    float expectedSpeed;  // after one step, mass 2, push 10
};

TEST(RigidbodyTest, PushesChangeVelocityByModeAndMass) {
    const PushCase cases[] = {
        {eng::ForceMode::Force, 10.0f / 2 * 0.02f},
        {eng::ForceMode::Acceleration, 10.0f * 0.02f},
        {eng::ForceMode::Impulse, 10.0f / 2},
        {eng::ForceMode::VelocityChange, 10.0f},
    };
    for (const PushCase& c : cases) {
        eng::Engine engine;
        auto& body = bodyAt(engine, {0, 0, 0});
        body.useGravity = false;
        body.mass = 2;
        body.addForce({10, 0, 0}, c.mode);
        engine.runFrames(1, kStep);
        EXPECT_NEAR(body.velocity().x, c.expectedSpeed, 1e-5f) << static_cast<int>(c.mode);
        EXPECT_NEAR(body.transform().position().x, c.expectedSpeed * kStep, 1e-6f);
        engine.runFrames(1, kStep);  // a force lasts one step only
        EXPECT_NEAR(body.velocity().x, c.expectedSpeed, 1e-5f);
    }
}

TEST(RigidbodyTest, DragSlowsAndTorqueSpins) {
    eng::Engine engine;
    auto& body = bodyAt(engine, {0, 0, 0});
    body.useGravity = false;
    body.drag = 5;
    body.angularDrag = 0;
    body.setVelocity({10, 0, 0});
    body.addTorque({0, 3.14159265f, 0}, eng::ForceMode::VelocityChange);
    engine.runFrames(25, kStep);  // half a second
    EXPECT_NEAR(body.velocity().x, 10.0 / std::pow(1.0 + 5 * kStep, 25), 1e-3);
    const glm::vec3 forward = body.transform().forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-3f);  // a quarter turn about y: forward now points along +x
    EXPECT_NEAR(forward.z, 0.0f, 1e-3f);
}

TEST(RigidbodyTest, ComesToRestOnTheGround) {
    eng::Engine engine;
    auto& flat = engine.createObject("ground").addComponent<eng::TerrainCollider>();
    (void)flat;
    auto& hill = engine.createObject("hill");
    hill.transform().setPosition({10, 0, 0});
    hill.addComponent<eng::TerrainCollider>().setHeights(3, 3, 2.0f, {1, 1, 1, 1, 1, 1, 1, 1, 1});
    auto& ball = bodyAt(engine, {0, 3, 0});
    ball.gameObject().addComponent<eng::SphereCollider>().radius = 0.5f;
    auto& rock = bodyAt(engine, {12, 3, 2});
    rock.gameObject().addComponent<eng::SphereCollider>().radius = 0.25f;
    engine.runFrames(100, kStep);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.01f);
    EXPECT_NEAR(ball.velocity().y, 0.0f, 0.2f);
    EXPECT_NEAR(rock.transform().position().y, 1.25f, 0.01f);
}

}  // namespace
