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

bool sameCell(glm::vec3 a, glm::vec3 b) {
    return std::floor(a.x / NavGrid::kCell) == std::floor(b.x / NavGrid::kCell) &&
           std::floor(a.z / NavGrid::kCell) == std::floor(b.z / NavGrid::kCell);
}

}  // namespace

bool NavMeshAgent::setDestination(glm::vec3 target) {
    if (!std::isfinite(target.x) || !std::isfinite(target.y) || !std::isfinite(target.z)) {
        log().error("NavMeshAgent.setDestination on '" + gameObject().name() + "': the point is not finite");
        return false;
    }
    if (hasPath_ && target == destination_) return true;  // the same point: the path stands
    if (hasPath_ && path_.status == NavGrid::Status::Nearest && sameCell(target, destination_)) {
        destination_ = target;  // still out of reach, and the nearest point to it is the same one
        return true;
    }
    destination_ = target;
    hasPath_ = true;
    plan();
    return true;
}

void NavMeshAgent::plan() {
    const glm::vec3 from = transform().position();
    engine().service<NavGrid>().findPath(from, destination_, {radius, height}, path_);
    next_ = 0;
    planGap_ = glm::length(flat(destination_ - from));
}

float NavMeshAgent::pathLeft() const {
    glm::vec3 at = transform().position();
    float left = 0.0f;
    for (std::size_t i = next_; i < path_.corners.size(); ++i) {
        left += glm::length(flat(path_.corners[i] - at));
        at = path_.corners[i];
    }
    return left;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_) return 0.0f;
    const glm::vec3 end = path_.corners.empty() ? transform().position() : path_.corners.back();
    return pathLeft() + glm::length(flat(destination_ - end));
}

std::vector<glm::vec3> NavMeshAgent::corners() const {
    if (next_ >= path_.corners.size()) return {};
    return {path_.corners.begin() + static_cast<std::ptrdiff_t>(next_), path_.corners.end()};
}

void NavMeshAgent::resetPath() {
    hasPath_ = false;
    path_.corners.clear();
    next_ = 0;
    velocity_ = glm::vec3(0.0f);
    pace_ = 0.0f;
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
    pace_ = 0.0f;
    if (hasPath_) plan();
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

// Walks `distance` along the corners from where the agent stands (onto the next ones when it
// passes a corner); `direction` becomes the way of the last stretch walked.
float NavMeshAgent::walk(float distance, glm::vec3& direction) {
    glm::vec3 at = transform().position();
    float walked = 0.0f;
    while (distance > 0.0f && next_ < path_.corners.size()) {
        const glm::vec3 d = flat(path_.corners[next_] - at);
        const float len = glm::length(d);
        if (len > 1e-6f) direction = d / len;
        if (len <= distance) {
            at = {path_.corners[next_].x, at.y, path_.corners[next_].z};
            distance -= len;
            walked += len;
            ++next_;
        } else {
            at += d * (distance / len);
            walked += distance;
            distance = 0.0f;
        }
    }
    transform().setPosition(onGround(at));
    return walked;
}

void NavMeshAgent::Update() {
    const float dt = time().deltaTime();
    if (dt <= 0.0f) return;
    if (stopped_ || !hasPath_) {  // stands still where it is; resume() picks up again from rest
        velocity_ = glm::vec3(0.0f);
        pace_ = 0.0f;
        return;
    }
    // Nearing the end of a search cut short: the next leg, planned before it would brake, as long
    // as this one brought it at least a cell closer; at the end without that, it gives up.
    if (path_.status == NavGrid::Status::Partial) {
        const float braking = pace_ * pace_ / (2.0f * std::max(acceleration, 1e-3f)) + NavGrid::kCell;
        const float ahead = pathLeft();
        if (ahead <= braking) {
            if (glm::length(flat(destination_ - transform().position())) < planGap_ - NavGrid::kCell) {
                plan();
            } else if (ahead < kArrived) {
                path_.status = NavGrid::Status::Nearest;  // as near as it gets
            }
        }
    }
    float left = std::min(pathLeft(), remainingDistance() - std::max(0.0f, stoppingDistance));
    if (left < kArrived) left = 0.0f;
    if (left <= 0.0f) {
        velocity_ = glm::vec3(0.0f);
        pace_ = 0.0f;
        return;
    }
    float want = std::max(0.0f, speed);
    if (autoBraking) want = std::min(want, std::sqrt(2.0f * std::max(acceleration, 1e-3f) * left));
    const float change = std::max(0.0f, acceleration) * dt;
    pace_ = pace_ < want ? std::min(want, pace_ + change) : std::max(want, pace_ - change);
    glm::vec3 direction = velocity_ == glm::vec3(0.0f) ? glm::vec3(0.0f) : glm::normalize(velocity_);
    walk(std::min(pace_ * dt, left), direction);
    velocity_ = direction * pace_;
    turnToward(velocity_, dt);
}

}  // namespace eng
