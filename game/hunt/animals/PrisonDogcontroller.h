#pragma once
// A dog that follows the player over the ground when the player is near, faces the player and
// bites at a fixed rate. Its bite collider (`enemycol`, with a damageGiver) hurts the player.
//
// Clock: game time (Update); the bite collider window is two delayed calls of game time.
//
//   state          condition this frame                   behaviour
//   dead           `dead` set                             agent stopped and disabled; no bites
//   out of range   distance >= max_followdistance         agent untouched; canPunch, punch cleared
//   following      distance < max_followdistance          agent heads for the player (stopping
//                  and > stopping distance                distance navstopdistance); "speed" =
//                                                         |agent velocity| / agent speed
//   at the player  distance <= agent's stopping distance  turns toward the player; bites each
//                                                         time `rate` passes punchRate
// A bite: audio clip cleared, looping off, stopped; trigger "Attack"; re_oncollider after 0.5 s
// and re_offcollider after 1.5 s; attacksound once at volume 0.6. The frame whose timer passes
// punchRate resets it to 0 instead of adding, so bites come once per punchRate seconds.
// Turning: yaw toward the player along the shorter arc by factor dt x 6; pitch and roll kept.
// The player is the object tagged "Player", looked up every frame (none: the dog idles).
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/NavMeshAgent.h"

class PrisonDogcontroller : public eng::Component {
public:
    eng::Ref<eng::GameObject> Target;  // the player, found by tag each frame
    bool dead = false;
    float navstopdistance = 2.0f;
    float punchRate = 0.0f;  // seconds between bites
    float max_followdistance = 25.0f;
    eng::Ref<eng::CapsuleCollider> enemycol;  // the bite collider
    eng::AudioClip barksound;
    eng::AudioClip runningsound;  // not played
    eng::AudioClip attacksound;

    void Start() override;
    void Update() override;

    void re_oncollider();
    void re_offcollider();

    float Distance() const { return distance; }
    bool CanPunch() const { return canPunch; }
    float Yaw() const { return m_Yaw; }

private:
    void Follow();
    void Bite();
    void TurnTowardPlayer(float dt);
    void RecordYaw();

    eng::Ref<eng::Animator> animator;  // float "speed", trigger "Attack"
    eng::Ref<eng::NavMeshAgent> navAgent;
    eng::Ref<eng::AudioSource> audio;
    float distance = 0.0f;
    bool canPunch = false;
    bool punch = false;
    float rate = 0.0f;
    float YPrevAngle = 0.0f;
    float m_Yaw = 0.0f;
};
