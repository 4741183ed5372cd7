#pragma once
// A creature that wanders between random points and stands idle at random times, moved by a
// character controller with its own gravity.
//
// Clock: the decision period counts frames; movement and turning use game time.
//
//   state   chosen at each decision (equal chance)   behaviour
//   0 run   timethink reached 0                      cross-fade RunPose; moveDirection eases
//                                                    toward the goal (factor dt x Slip)
//   1 idle  timethink reached 0                      cross-fade IdlePose; moveDirection zero
// A decision: targetPosition = (a, 0, b), a and b whole numbers in -200..199; timethink a whole
// number in 100..499. Every frame the goal is raised to own height + 100, the body turns toward
// it (quaternion lerp by dt x 5) and the controller moves by moveDirection x Speed x dt, with
// moveDirection.y = fallvelocity; while not grounded fallvelocity += GravityMult x -90 x dt.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"

class Enemy : public eng::Component {
public:
    float GravityMult = 1.0f;
    float Slip = 10.0f;
    eng::Ref<eng::Transform> Myself;  // carries the clip animation; defaults to own transform
    float Speed = 3.0f;
    std::vector<eng::AudioClip> footstepSound;  // not played
    glm::vec3 targetPosition{0.0f};
    int timethink = 0;
    std::string RunPose = "Run";
    std::string IdlePose = "Idle";
    float DistanceToGround = 0.1f;

    void Start() override;
    void Update() override;

    bool GroundChecking();

    int State() const { return state; }
    glm::vec3 MoveDirection() const { return moveDirection; }
    float FallVelocity() const { return fallvelocity; }
    bool IsGrounded() const { return isGrounded; }

private:
    void Decide();
    void Turn(glm::vec3 dir, float dt);
    void Pose(glm::vec3 dir, float dt);

    float fallvelocity = 0.0f;
    glm::vec3 moveDirection{0.0f};
    int state = 0;
    eng::Ref<eng::CharacterController> characterController;
    bool isGrounded = false;
};
