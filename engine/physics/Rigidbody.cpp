/*
 * Holds one body's motion and advances it a step at a time. Setters and pushes go through
 * acceptable() first, and a non-zero one wakes the body. Lasting forces and torques gather in
 * accumulators until integrate() spends and clears them, while impulses and velocity changes act
 * at once. settle() then measures rest and ends in sleep(), which wakeUp() undoes.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace eng {

namespace {
constexpr float kMinMass = 1e-7f;

bool finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

bool Rigidbody::acceptable(glm::vec3 v, const char* what) {
    if (finite(v)) return true;
    if (!reportedNonFinite_) {
        reportedNonFinite_ = true;
        log().error("Rigidbody on '" + gameObject().name() + "': refused a " + what +
                    " that is not a finite number (the body keeps its motion)");
    }
    return false;
}

void Rigidbody::setVelocity(glm::vec3 v) {
    if (!acceptable(v, "velocity")) return;
    velocity_ = v;
    if (v != glm::vec3(0.0f)) wakeUp();
}

void Rigidbody::setAngularVelocity(glm::vec3 w) {
    if (!acceptable(w, "angular velocity")) return;
    angularVelocity_ = w;
    if (w != glm::vec3(0.0f)) wakeUp();
}

void Rigidbody::sleep() {
    sleeping_ = true;
    velocity_ = angularVelocity_ = glm::vec3(0.0f);
}

void Rigidbody::wakeUp() {
    sleeping_ = false;
    restSeconds_ = 0.0f;
}

namespace {
constexpr float kRestSeconds = 0.2f;
// With this reach a spin of 1 rad/s counts 0.5 × 0.01 = 0.005 J/kg, as much as a speed of 0.1 m/s.
constexpr float kSpinReach2 = 0.01f;  // (0.1 m)²: the reach that turns a spin into energy per kilogram
}  // namespace

void Rigidbody::settle(float step, bool touched) {
    const float energy =
        0.5f * (glm::dot(velocity_, velocity_) + kSpinReach2 * glm::dot(angularVelocity_, angularVelocity_));
    // The negated test also treats a NaN energy as motion, and a threshold of 0 can never be met.
    if (!touched || !(energy < sleepThreshold)) {
        restSeconds_ = 0.0f;
        return;
    }
    restSeconds_ += step;
    if (restSeconds_ >= kRestSeconds) sleep();
}

// A NaN mass fails the comparison too and becomes the floor, so dividing by the result is never a
// division by zero.
float Rigidbody::safeMass() const { return mass >= kMinMass ? mass : kMinMass; }

float Rigidbody::inertia() const {
    float reach = 0.1f;
    for (Collider* c : gameObject().getComponentsInChildren<Collider>()) {
        if (c->isTrigger || c->attachedRigidbody() != this) continue;
        // A plane's bounds are so large that squaring their reach would overflow, so ground shapes
        // add nothing here.
        const Bounds b = c->worldShape().isGround() ? Bounds{} : boundsOf(c->worldShape());
        if (!b.empty()) {
            const glm::vec3 e = b.size() * 0.5f;
            reach = std::max({reach, e.x, e.y, e.z});
        }
    }
    return 0.4f * safeMass() * reach * reach;
}

void Rigidbody::addForce(glm::vec3 force, ForceMode mode) {
    if (!acceptable(force, "force")) return;
    if (force != glm::vec3(0.0f)) wakeUp();
    switch (mode) {
        case ForceMode::Force: force_ += force; break;
        // Multiplied by mass here because integrate() divides the whole sum by it.
        case ForceMode::Acceleration: force_ += force * safeMass(); break;
        case ForceMode::Impulse: velocity_ += force / safeMass(); break;
        case ForceMode::VelocityChange: velocity_ += force; break;
    }
}

void Rigidbody::addTorque(glm::vec3 torque, ForceMode mode) {
    if (!acceptable(torque, "torque")) return;
    if (torque != glm::vec3(0.0f)) wakeUp();
    switch (mode) {
        case ForceMode::Force: torque_ += torque; break;
        case ForceMode::Acceleration: torque_ += torque * inertia(); break;
        case ForceMode::Impulse: angularVelocity_ += torque / inertia(); break;
        case ForceMode::VelocityChange: angularVelocity_ += torque; break;
    }
}

void Rigidbody::integrate(float step, glm::vec3 gravity) {
    if (isKinematic) {
        // Dropped, so that pushes do not pile up and all act when the body stops being kinematic.
        force_ = torque_ = glm::vec3(0.0f);
        return;
    }
    const glm::vec3 accel = force_ / safeMass() + (useGravity ? gravity : glm::vec3(0.0f));
    // Dividing keeps heavy drag from reversing the motion: drag 100 at a step of 0.02 s leaves a
    // third of the speed, where a factor of 1 - 2 would flip it.
    velocity_ = (velocity_ + accel * step) / (1.0f + std::max(0.0f, drag) * step);
    // Without torque this skips inertia(), which walks the child colliders on each call.
    if (torque_ != glm::vec3(0.0f)) angularVelocity_ += torque_ / inertia() * step;
    angularVelocity_ /= 1.0f + std::max(0.0f, angularDrag) * step;
    force_ = torque_ = glm::vec3(0.0f);

    Transform& t = transform();
    t.setPosition(t.position() + velocity_ * step);
    const float spin = glm::length(angularVelocity_);
    // The axis needs a non-zero spin to divide by; multiplying on the left turns the body about
    // world axes.
    if (spin > 0.0f) t.setRotation(glm::angleAxis(spin * step, angularVelocity_ / spin) * t.rotation());
}

void Rigidbody::OnEnable() {
    // Only reports: `mass` keeps its value and safeMass() applies the floor at each use.
    if (!(mass >= kMinMass)) {
        log().error("Rigidbody on '" + gameObject().name() + "': mass " + std::to_string(mass) +
                    " is not positive; using " + std::to_string(kMinMass));
    }
    wakeUp();
    engine().service<Physics>().attach(*this);
}

void Rigidbody::OnDisable() {
    if (auto* p = engine().findService<Physics>()) p->detach(*this);
}

}  // namespace eng
