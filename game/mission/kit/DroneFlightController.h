#pragma once
// The drone's flight controller: flies the drone from the drone panel's controls while it is
// enabled, within a range of its start position.
//
// Controls (engine Input, read every frame while enabled): the axes "Horizontal" (strafe) and
// "Vertical" (forward), and the drone panel's virtual axes "DroneLift" (up/down) and
// "DroneTurn" (yaw); each -1..1. Motion is kinematic on scaled game time: the drone moves at
// `speed` m/s, climbs at `liftSpeed` m/s and turns at `turnSpeed` degrees/s. It never leaves
// the sphere of `maxRange` metres around its start position, and never sinks below the start
// height minus `maxDrop`.
//
// The start position is where the drone stood when the controller woke, or the pose last given
// to `SetStartPose` (the mission set-up gives it the mission's drone spawn point).
// `ResetToStart` puts the drone back there, upright, with its body at rest.
//
// Switched on and off through `enabled` (the drone activator does it).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class DroneFlightController : public eng::Component {
public:
    float speed = 8.0f;       // m/s, horizontal
    float liftSpeed = 4.0f;   // m/s, vertical
    float turnSpeed = 90.0f;  // degrees/s
    float maxRange = 300.0f;  // metres from the start position
    float maxDrop = 5.0f;     // metres below the start height

    void Awake() override;
    void Update() override;

    void SetStartPose(glm::vec3 position, glm::quat rotation);
    void ResetToStart();

    glm::vec3 StartPosition() const { return startPosition_; }

private:
    glm::vec3 Limit(glm::vec3 position) const;

    glm::vec3 startPosition_{0.0f};
    glm::quat startRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};
