#pragma once
// A body moved by the physics step: velocity, gravity, drag, pushes.
//
// Every physics step (after the components' FixedUpdate) the Physics service integrates each
// active body that is not kinematic:
//   velocity += (gravity if useGravity + force / mass) × step;  velocity /= 1 + drag × step
//   angular velocity += torque / inertia × step;  angular velocity /= 1 + angularDrag × step
//   position += velocity × step;  rotation turns by angular velocity × step
// then stops the body where a ray from each of its solid colliders' centres along the step's
// motion first meets a static collider (solid, without an enabled body of its own), and, when
// the step is longer than half its smallest collider, where its shapes moved along the motion
// in pieces of that length first touch one, so a fast body cannot pass through a thin one on
// or off its centre line, and pushes its solid colliders out of the static
// colliders they sank into, along the way of least depth, dropping the velocity into the
// surface (no bounce). With `friction` above 0 a contact also takes from the speed along the
// surface up to `friction` times the speed it took into it (Coulomb's law per step): a body
// on a slope no steeper than atan(friction) stops, and then falls asleep (below). Bodies do
// not collide with each other.
//
// Sleeping: a body that touched something solid and kept its energy per kilogram
// (v²/2 + ω²·(0.1 m)²/2) under `sleepThreshold` for 0.2 s of game time falls asleep: its
// velocities go to zero and the step leaves it alone (no integration, no push-out) until it
// is woken: by a velocity, force or torque given to it, by code moving or resizing it or
// anything above it, by a solid collider without a body coming, going or moving where it
// lies, or by a change of gravity. A disabled body
// does nothing and claims no colliders. Units: kilograms, metres, seconds; angular velocity in radians per second.
// The inertia is that of a solid ball as wide as the body's colliders (at least 10 cm).
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

namespace eng {

class Collider;

enum class ForceMode {
    Force,           // newtons, applied over the next step
    Acceleration,    // metres per second², over the next step, whatever the mass
    Impulse,         // newton seconds, at once
    VelocityChange,  // metres per second, at once, whatever the mass
};

class Rigidbody : public Component {
public:
    float mass = 1.0f;  // kilograms; values below 1e-7 are raised to it
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;       // moved only by code; forces and gravity do nothing
    float friction = 0.0f;          // contact friction coefficient (0: none, 1: stands on 45°)
    float sleepThreshold = 0.005f;  // joules per kilogram; 0 or below: never sleeps

    glm::vec3 velocity() const { return velocity_; }
    // Velocities, forces and torques that are not finite are refused (one log line per body):
    // one NaN would spread through the body's position into every query.
    void setVelocity(glm::vec3 v);
    glm::vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(glm::vec3 w);

    void addForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    // Torque in newton metres (Force), or its analogues for the other modes.
    void addTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);

    bool isSleeping() const { return sleeping_; }
    // Puts the body to sleep now (velocities zero) or wakes it.
    void sleep();
    void wakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    float safeMass() const;
    bool acceptable(glm::vec3 v, const char* what);
    float inertia() const;
    void integrate(float step, glm::vec3 gravity);
    // After a step's push-out: counts time at rest, and falls asleep after long enough.
    void settle(float step, bool touched);

    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    glm::vec3 force_{0.0f};
    glm::vec3 torque_{0.0f};
    bool attached_ = false;
    bool reportedNonFinite_ = false;
    bool sleeping_ = false;
    float restSeconds_ = 0.0f;
    Bounds sleepBounds_;  // where its colliders lay when it fell asleep (grown a little)
    // The colliders this body claims, in the order they joined, as the service last filed
    // them (current while listsVersion_ is the service's).
    std::vector<Collider*> colliders_;
    std::uint64_t listsVersion_ = 0;
};

}  // namespace eng
