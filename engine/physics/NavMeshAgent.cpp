/*
 * Moves an object in a straight line over the ground toward a stored destination. setDestination
 * only records the target; Update then turns the distance left into a wanted velocity, eases
 * velocity_ toward it, limits the step, snaps the result to the ground and tells Physics that
 * something moved. Reaching the stopping distance zeroes the velocity but keeps the path, so the
 * agent sets off again if it is moved away.
 */
#include "engine/physics/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace eng {

namespace {
constexpr float kArrived = 1e-3f;  // closer than this to the stopping distance counts as there

glm::vec3 flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

// Moves `v` toward `target` by at most `step`.
glm::vec3 approach(glm::vec3 v, glm::vec3 target, float step) {
    const glm::vec3 d = target - v;
    const float len = glm::length(d);
    // With a non-negative step this also covers len = 0, so the division never sees zero.
    return len <= step ? target : v + d * (step / len);
}
}  // namespace

bool NavMeshAgent::setDestination(glm::vec3 target) {
    if (!std::isfinite(target.x) || !std::isfinite(target.y) || !std::isfinite(target.z)) {
        log().error("NavMeshAgent.setDestination on '" + gameObject().name() + "': the point is not finite");
        return false;
    }
    destination_ = target;
    hasPath_ = true;
    return true;
}

float NavMeshAgent::remainingDistance() const {
    return hasPath_ ? glm::length(flat(destination_ - transform().position())) : 0.0f;
}

void NavMeshAgent::resetPath() {
    hasPath_ = false;
    velocity_ = glm::vec3(0.0f);
}

glm::vec3 NavMeshAgent::onGround(glm::vec3 p) {
    float ground;
    // Where no ground is found, the point keeps its own height.
    if (engine().service<Physics>().groundHeight(p.x, p.z, ground)) p.y = ground + baseOffset;
    return p;
}

void NavMeshAgent::warp(glm::vec3 position) {
    transform().setPosition(onGround(position));
    velocity_ = glm::vec3(0.0f);
    engine().service<Physics>().markMoved();
}

void NavMeshAgent::turnToward(glm::vec3 direction, float dt) {
    const glm::vec3 d = flat(direction);
    if (!updateRotation || glm::length(d) < 1e-4f) return;
    const glm::quat want = lookRotation(d);
    const glm::quat have = transform().rotation();
    // The absolute value is needed because q and -q are the same rotation, and the clamp keeps
    // rounding from pushing acos out of its domain.
    const float angle = glm::degrees(2.0f * std::acos(std::clamp(std::fabs(glm::dot(have, want)), 0.0f, 1.0f)));
    const float turn = std::max(0.0f, angularSpeed) * dt;
    transform().setRotation(angle <= turn || angle < 1e-3f ? want : glm::slerp(have, want, turn / angle));
}

void NavMeshAgent::Update() {
    const float dt = time().deltaTime();
    if (dt <= 0.0f) return;
    if (stopped_) {  // stands still where it is; resume() picks up again from rest
        velocity_ = glm::vec3(0.0f);
        return;
    }
    const glm::vec3 here = transform().position();
    const float remaining = remainingDistance();
    float left = std::max(0.0f, remaining - std::max(0.0f, stoppingDistance));
    if (left < kArrived) left = 0.0f;
    glm::vec3 want(0.0f);
    if (hasPath_ && left > 0.0f) {
        float s = std::max(0.0f, speed);
        // The highest speed that can still be braked to rest within left, from v² = 2ad:
        // acceleration 8 with 0.25 m left allows 2 m/s.
        if (autoBraking) s = std::min(s, std::sqrt(2.0f * std::max(acceleration, 1e-3f) * left));
        want = flat(destination_ - here) / remaining * s;
    }
    velocity_ = approach(velocity_, want, std::max(0.0f, acceleration) * dt);
    glm::vec3 step = flat(velocity_) * dt;
    // Cuts the step to land exactly at the stopping distance. left > 0 implies remaining > 0, so
    // the division is sound.
    if (hasPath_ && glm::length(step) > left) step = left > 0.0f ? flat(destination_ - here) / remaining * left : glm::vec3(0.0f);
    if (hasPath_ && left <= 0.0f) velocity_ = glm::vec3(0.0f);
    if (step == glm::vec3(0.0f) && velocity_ == glm::vec3(0.0f)) return;
    transform().setPosition(onGround(here + step));
    turnToward(velocity_, dt);
    engine().service<Physics>().markMoved();
}

}  // namespace eng
