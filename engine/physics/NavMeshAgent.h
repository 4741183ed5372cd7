#pragma once
// A navigation agent: walks its object over the ground toward a destination.
//
// Each frame (Update, game time) the agent speeds up toward `speed` (by `acceleration` per
// second) along the straight line to its destination, keeps its feet `baseOffset` above the
// ground colliders (terrain, ground plane) and turns toward where it walks at `angularSpeed`.
// With `autoBraking` it slows down so as to halt at `stoppingDistance`; it never walks past
// that distance. Distances are measured across the ground (x and z). A stopped or disabled
// agent stands still; it keeps its destination, and `resume` carries on.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace eng {

class NavMeshAgent : public Component {
public:
    float speed = 3.5f;             // metres per second
    float angularSpeed = 120.0f;    // degrees per second
    float acceleration = 8.0f;      // metres per second²
    float stoppingDistance = 0.0f;  // metres
    float baseOffset = 0.0f;        // height of the object's origin above the ground
    bool autoBraking = true;
    bool updateRotation = true;

    // Sets the destination and starts walking; false (logged) for a non-finite point.
    bool setDestination(glm::vec3 target);
    glm::vec3 destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    // Distance left to the destination (0 without one).
    float remainingDistance() const;
    glm::vec3 velocity() const { return velocity_; }

    bool isStopped() const { return stopped_; }
    // Stopping halts the agent at once: its velocity reads zero from then on.
    void setStopped(bool stopped) {
        stopped_ = stopped;
        if (stopped) velocity_ = glm::vec3(0.0f);
    }
    void stop() { setStopped(true); }
    void resume() { stopped_ = false; }
    void resetPath();
    // Moves the agent to `position` at once (snapped to the ground).
    void warp(glm::vec3 position);

    void Update() override;
    void OnDisable() override { velocity_ = glm::vec3(0.0f); }

private:
    glm::vec3 onGround(glm::vec3 p);
    void turnToward(glm::vec3 direction, float dt);

    glm::vec3 destination_{0.0f};
    glm::vec3 velocity_{0.0f};
    bool hasPath_ = false;
    bool stopped_ = false;
};

}  // namespace eng
