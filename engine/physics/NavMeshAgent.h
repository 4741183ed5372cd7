#pragma once
// A navigation agent: walks its object over the ground toward a destination, around the
// static colliders on the way (rocks, trees, buildings; see NavGrid for what counts).
//
// setDestination plans a path at once over the NavGrid for the agent's body (`radius`,
// `height`): straight when the way is clear, else an A* path pulled tight into corners. The
// path is planned again only when the destination changes (a call with the same point keeps
// it; so does a point in the same grid cell as an unreachable destination) or on warp;
// colliders that appear or go while it walks are seen from the next plan.
//
// Each frame (Update, game time) the agent speeds up toward `speed` (by `acceleration` per
// second) and walks along the corners exactly (never cutting one), keeps its feet `baseOffset`
// above the ground colliders (terrain, ground plane) and turns toward where it walks at
// `angularSpeed`. With `autoBraking` it slows down so as to halt at `stoppingDistance` from
// the destination along the path; it never walks past that distance. Distances are measured
// across the ground (x and z). A stopped or disabled agent stands still; it keeps its
// destination and path, and `resume` carries on.
//
// A destination it cannot reach (walled in, inside a rock, beyond what one search may cover):
// the agent walks to the reachable point nearest to it and stands there, still and facing the
// way it came, until it is given another destination. When a search was only cut short (its
// node budget or window: a destination over 110 m off is walked in such legs), the agent plans
// the next leg from where it is as it nears the end of one (before it would brake), as long as
// each leg brings it at least a cell closer; then it gives up the same way. No back and forth.
//
// remainingDistance is honest: the length of the path still to walk plus the straight distance
// from the path's end to the destination (0 there only when it is really reached).
// pathStatus says how the last plan ended.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/NavGrid.h"

namespace eng {

class NavMeshAgent : public Component {
public:
    float speed = 3.5f;             // metres per second
    float angularSpeed = 120.0f;    // degrees per second
    float acceleration = 8.0f;      // metres per second²
    float stoppingDistance = 0.0f;  // metres
    float baseOffset = 0.0f;        // height of the object's origin above the ground
    float radius = 0.5f;            // metres kept from every static collider
    float height = 2.0f;            // metres; obstacles above it (branches, roofs) do not block
    bool autoBraking = true;
    bool updateRotation = true;

    // Sets the destination and plans the way there; false (logged) for a non-finite point.
    bool setDestination(glm::vec3 target);
    glm::vec3 destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    // Distance left to the destination (0 without one): see above.
    float remainingDistance() const;
    glm::vec3 velocity() const { return velocity_; }
    // How the last plan ended (Complete: the path reaches the destination).
    NavGrid::Status pathStatus() const { return path_.status; }
    // The corners still to walk, the last one the path's end.
    std::vector<glm::vec3> corners() const;

    bool isStopped() const { return stopped_; }
    // Stopping halts the agent at once: its velocity reads zero from then on.
    void setStopped(bool stopped) {
        stopped_ = stopped;
        if (stopped) {
            velocity_ = glm::vec3(0.0f);
            pace_ = 0.0f;
        }
    }
    void stop() { setStopped(true); }
    void resume() { stopped_ = false; }
    void resetPath();
    // Moves the agent to `position` at once (snapped to the ground); a path is planned again.
    void warp(glm::vec3 position);

    void Update() override;
    void OnDisable() override {
        velocity_ = glm::vec3(0.0f);
        pace_ = 0.0f;
    }

private:
    glm::vec3 onGround(glm::vec3 p);
    void turnToward(glm::vec3 direction, float dt);
    void plan();
    float pathLeft() const;
    float walk(float distance, glm::vec3& direction);

    glm::vec3 destination_{0.0f};
    glm::vec3 velocity_{0.0f};
    float pace_ = 0.0f;  // current speed along the path
    NavGrid::Path path_;
    std::size_t next_ = 0;  // the corner walked toward
    float planGap_ = 0.0f;  // straight distance to the destination when the last plan began
    bool hasPath_ = false;
    bool stopped_ = false;
};

}  // namespace eng
