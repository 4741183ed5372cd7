// Rigid bodies: falling at the physics step, pushes by mode, drag, spin, resting on the ground.
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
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

// Bodies dropped or shot onto static boxes: each must end at rest on the surface it met, in the
// place it met it, however deep one step carries it in (a 1 m floor, a 2 cm plate).
struct RestCase {
    const char* what;
    glm::vec3 floorAt, floorSize;  // a static box
    float floorTurn;               // degrees about z
    bool boxBody;                  // a 0.5 m box, else a ball of `radius`
    float radius;
    glm::vec3 start, velocity;
    bool gravity;
    glm::vec3 rest;                // where the body's centre ends up
};

TEST(RigidbodyTest, ComesToRestOnStaticBoxesWithoutPassingThrough) {
    const RestCase cases[] = {
        {"crate on a box floor", {0, -0.5f, 0}, {20, 1, 20}, 0, true, 0, {5, 1, 0}, {}, true, {5, 0.25f, 0}},
        {"crate on a turned floor", {0, -0.5f, 0}, {20, 1, 20}, 90, true, 0, {5, 1, 0}, {}, true, {5, 0.25f, 0}},
        {"casing on a rock", {0, -1, 0}, {4, 2, 4}, 0, false, 0.05f, {1, 3, 0}, {}, true, {1, 0.05f, 0}},
        {"casing shot down at a thin plate", {0, 0, 0}, {4, 0.02f, 4}, 0, false, 0.05f, {1, 2, 0}, {0, -40, 0}, true,
         {1, 0.06f, 0}},
        {"ball shot at a thin wall", {3, 0, 0}, {0.05f, 4, 4}, 0, false, 0.1f, {0, 0, 0}, {50, 0, 0}, false,
         {2.875f, 0, 0}},
    };
    for (const RestCase& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Engine engine;
        auto& floor = engine.createObject("floor");
        floor.transform().setPosition(c.floorAt);
        floor.transform().setRotation(glm::angleAxis(glm::radians(c.floorTurn), glm::vec3(0, 0, 1)));
        const glm::vec3 size = c.floorTurn == 0 ? c.floorSize : glm::vec3(c.floorSize.y, c.floorSize.x, c.floorSize.z);
        floor.addComponent<eng::BoxCollider>().size = size;
        auto& body = bodyAt(engine, c.start);
        if (c.boxBody) body.gameObject().addComponent<eng::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
        else body.gameObject().addComponent<eng::SphereCollider>().radius = c.radius;
        body.useGravity = c.gravity;
        body.setVelocity(c.velocity);
        engine.runFrames(150, kStep);
        const glm::vec3 p = body.transform().position();
        EXPECT_NEAR(p.x, c.rest.x, 0.01f);
        EXPECT_NEAR(p.y, c.rest.y, 0.01f);
        EXPECT_NEAR(p.z, c.rest.z, 0.01f);
        EXPECT_NEAR(glm::length(body.velocity()), 0.0f, 0.2f);
    }
}

// Which body a collider belongs to follows the hierarchy above it and the bodies' enabled flags.
TEST(RigidbodyTest, CollidersBelongToTheNearestEnabledBodyAbove) {
    eng::Engine engine;
    auto& r = engine.createObject("body");
    auto& body = r.addComponent<eng::Rigidbody>();
    body.useGravity = false;
    r.addComponent<eng::SphereCollider>().radius = 0.5f;
    auto& holder = engine.createObject("holder");
    holder.transform().setPosition({5, 0, 0});
    auto& part = engine.createObject("part", &holder);
    auto& box = part.addComponent<eng::BoxCollider>();
    box.size = {1, 1, 1};
    auto& inner = part.addComponent<eng::Rigidbody>();
    inner.useGravity = false;
    inner.isKinematic = true;
    inner.setEnabled(false);
    engine.runFrames(1, kStep);
    EXPECT_EQ(box.attachedRigidbody(), nullptr) << "a disabled body claims nothing";

    holder.transform().setParent(&r.transform());  // an ancestor of the part moves under the body
    holder.transform().setLocalPosition({0, 0, 0});  // the part now overlaps the body's ball
    engine.runFrames(5, kStep);
    EXPECT_EQ(box.attachedRigidbody(), &body);
    EXPECT_NEAR(glm::length(r.transform().position()), 0.0f, 1e-4f) << "not pushed out of its own part";

    inner.setEnabled(true);
    engine.runFrames(1, kStep);
    EXPECT_EQ(box.attachedRigidbody(), &inner);
    inner.setEnabled(false);
    holder.transform().setParent(nullptr);
    engine.runFrames(5, kStep);
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
    EXPECT_NEAR(glm::length(r.transform().position()), 1.0f, 1e-3f) << "the part is static again: pushed out";
}

// A disabled body leaves its collider solid to character movers; enabled, the collider moves
// with the body and movers pass it (they collide with static colliders only).
TEST(RigidbodyTest, DisabledBodyLeavesItsColliderSolid) {
    for (const bool enabled : {false, true}) {
        eng::Engine engine;
        engine.createObject("ground").addComponent<eng::TerrainCollider>();
        auto& rock = engine.createObject("rock");
        rock.transform().setPosition({3, 1, 0});
        rock.addComponent<eng::BoxCollider>().size = {1, 2, 4};
        auto& body = rock.addComponent<eng::Rigidbody>();
        body.isKinematic = true;
        body.setEnabled(enabled);
        auto& player = engine.createObject("player");
        player.transform().setPosition({0, 1.01f, 0});
        auto& mover = player.addComponent<eng::CharacterController>();
        engine.runFrames(1, kStep);
        for (int i = 0; i < 100; ++i) {
            mover.move({0.1f, 0, 0});
            engine.tick(kStep);
        }
        if (enabled) EXPECT_GT(player.transform().position().x, 9.0f);
        else EXPECT_NEAR(player.transform().position().x, 2.5f - mover.radius, 0.01f);
    }
}

}  // namespace
