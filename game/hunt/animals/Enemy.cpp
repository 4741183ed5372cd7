/*
 * Moves a creature about at random, with decisions counted in frames and motion in game time.
 * Update keeps a fixed order: decide or count down, test the ground, aim, turn, pose, then move
 * and add gravity. Pose rewrites moveDirection from state and Update then replaces its y with
 * fallvelocity, so the vertical part of the aim does not reach the controller.
 */
#include "game/hunt/animals/Enemy.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {
constexpr float kTurnRate = 5.0f;
constexpr float kFade = 0.3f;
constexpr float kGravity = -90.0f;
constexpr float kGoalHeight = 100.0f;

// Linear interpolation of rotations along the shorter way, normalised.
glm::quat nlerp(glm::quat a, glm::quat b, float t) {
    // A quaternion and its negative are the same rotation, so flipping b changes the path and not
    // the goal.
    if (glm::dot(a, b) < 0.0f) b = -b;
    const glm::quat q = a * (1.0f - t) + b * t;
    return glm::normalize(q);
}
}  // namespace

void Enemy::Start() {
    if (!Myself) Myself = &transform();
    characterController = getComponent<eng::CharacterController>();
    if (auto* clips = Myself->gameObject().getComponent<eng::Animation>()) clips->PlayQueued(IdlePose);
}

void Enemy::Decide() {
    eng::Random& dice = random();
    const int a = dice.range(-200, 200);
    const int b = dice.range(-200, 200);
    targetPosition = glm::vec3(static_cast<float>(a), 0.0f, static_cast<float>(b));
    timethink = dice.range(100, 500);
    // The upper bound is exclusive, so this gives 0 or 1.
    state = dice.range(0, 2);
}

void Enemy::Update() {
    if (timethink <= 0) {
        Decide();
    } else {
        // A timethink of 100 is used up over 100 frames, and the next decision falls on the 101st.
        timethink -= 1;
    }
    isGrounded = GroundChecking();
    const float dt = time().deltaTime();
    const glm::vec3 own = transform().position();
    targetPosition.y = own.y + kGoalHeight;
    const glm::vec3 toGoal = targetPosition - own;
    const glm::vec3 dir = glm::length(toGoal) > 0.0f ? glm::normalize(toGoal) : glm::vec3(0.0f);
    Turn(dir, dt);
    Pose(dir, dt);
    moveDirection.y = fallvelocity;
    if (eng::CharacterController* mover = characterController.get()) mover->move(moveDirection * Speed * dt);
    // Added after the move, so it acts from the next frame: 0.02 seconds at GravityMult 1 add
    // -1.8.
    if (!isGrounded) fallvelocity += GravityMult * kGravity * dt;
}

void Enemy::Turn(glm::vec3 dir, float dt) {
    if (glm::length(dir) <= 0.0f) return;
    const glm::quat goal = eng::lookRotation(dir);
    // The clamp keeps a frame longer than 0.2 seconds from turning past the goal.
    transform().setRotation(nlerp(transform().rotation(), goal, glm::clamp(dt * kTurnRate, 0.0f, 1.0f)));
}

void Enemy::Pose(glm::vec3 dir, float dt) {
    auto* clips = Myself ? Myself->gameObject().getComponent<eng::Animation>() : nullptr;
    if (state == 0) {
        if (clips) clips->CrossFade(RunPose, kFade);
        moveDirection = glm::mix(moveDirection, dir, glm::clamp(dt * Slip, 0.0f, 1.0f));
    } else {
        if (clips) clips->CrossFade(IdlePose, kFade);
        moveDirection = glm::vec3(0.0f);
    }
}

bool Enemy::GroundChecking() {
    const eng::Collider* body = getComponent<eng::Collider>();
    if (!body) return false;
    if (eng::CharacterController* mover = characterController.get(); mover && mover->isGrounded()) return true;
    const eng::Bounds box = body->bounds();
    const glm::vec3 centre = box.empty() ? transform().position() : box.centre();
    return engine().service<eng::Physics>().raycast(centre, glm::vec3(0, -1, 0), DistanceToGround + 0.1f);
}
