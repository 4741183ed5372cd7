/*
 * Moves the drone directly through its transform from the player's input. Every frame turns it
 * first, then builds a level step from the new heading, adds the climb and passes the target
 * through Limit. The start pose, set by Awake or SetStartPose, is both the centre of that limit
 * and the place ResetToStart returns to.
 */
#include "game/mission/kit/DroneFlightController.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

void DroneFlightController::Awake() {
    startPosition_ = transform().position();
    startRotation_ = transform().rotation();
}

void DroneFlightController::SetStartPose(glm::vec3 position, glm::quat rotation) {
    startPosition_ = position;
    startRotation_ = rotation;
}

void DroneFlightController::ResetToStart() {
    transform().setPosition(startPosition_);
    // Upright: keep only the start heading.
    const glm::vec3 f = startRotation_ * glm::vec3(0, 0, 1);
    const glm::vec3 flat{f.x, 0.0f, f.z};
    // A start pose facing straight up or down has no level heading to normalize, so its rotation
    // is used as it is.
    transform().setRotation(glm::length(flat) > 1e-6f ? eng::lookRotation(glm::normalize(flat)) : startRotation_);
    if (auto* body = getComponent<eng::Rigidbody>()) {
        body->setVelocity(glm::vec3(0.0f));
        body->setAngularVelocity(glm::vec3(0.0f));
    }
}

void DroneFlightController::Update() {
    const auto& input = engine().service<eng::Input>();
    const float dt = time().deltaTime();
    // Lift and turn are the drone panel's own on-screen controls, never keys of the map.
    const float turn = std::clamp(input.virtualAxis("DroneTurn"), -1.0f, 1.0f);
    transform().rotate({0.0f, turn * turnSpeed * dt, 0.0f}, true);

    const glm::vec3 f = transform().forward();
    const glm::vec3 r = transform().right();
    // Flattened so that a tilted drone neither climbs nor slows when flying ahead; the fixed axis
    // stands in when nothing level is left.
    const glm::vec3 forward =
        glm::length(glm::vec3(f.x, 0, f.z)) > 1e-6f ? glm::normalize(glm::vec3(f.x, 0, f.z)) : glm::vec3(0, 0, 1);
    const glm::vec3 right =
        glm::length(glm::vec3(r.x, 0, r.z)) > 1e-6f ? glm::normalize(glm::vec3(r.x, 0, r.z)) : glm::vec3(1, 0, 0);
    const float strafe = std::clamp(input.axis("Horizontal"), -1.0f, 1.0f);
    const float ahead = std::clamp(input.axis("Vertical"), -1.0f, 1.0f);
    const float lift = std::clamp(input.virtualAxis("DroneLift"), -1.0f, 1.0f);

    glm::vec3 step = (forward * ahead + right * strafe) * speed * dt;
    // Height comes from the lift control alone.
    step.y = lift * liftSpeed * dt;
    transform().setPosition(Limit(transform().position() + step));
}

// The floor is applied before the range.
glm::vec3 DroneFlightController::Limit(glm::vec3 position) const {
    position.y = std::max(position.y, startPosition_.y - maxDrop);
    const glm::vec3 away = position - startPosition_;
    const float distance = glm::length(away);
    // Pulling towards the start cannot break the floor: with maxRange 300, an offset of 400 is
    // scaled by 0.75, and a drop of 4 shrinks to 3. A maxRange of 0 or less turns the range limit
    // off.
    if (maxRange > 0.0f && distance > maxRange) position = startPosition_ + away * (maxRange / distance);
    return position;
}
