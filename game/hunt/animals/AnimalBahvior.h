#pragma once
// A mission animal's fight: walks its path until its health component (DamageManager) wakes it
// up, then turns on the mission player, runs at the player, bites when close and goes back to
// its path when the player has got far away.
//
// Clocks: chase steps and the give-up period in game time (Update); the bite re-arm is a
// delayed call of "AttackOnPlayer" after `attackDelay` seconds of game time.
//
//   state              entered by                          leaves to
//   walking the path   spawn; GoBack                       attacking on AttackBahvior
//   chasing (d > range) AttackBahvior; player leaves range biting at d <= range; walking when
//                                                          a give-up check finds d > 150
//   biting (d <= range) player within range                chasing when the player leaves;
//                                                          bites each time attackNow re-arms
//   removed            player-dead event while active; death (DamageManager)
//
// Every frame while attacking: backTime += dt; face the player horizontally; then bite
// (when attackNow: blood image on, MPlayerHealth.Damage(attackDamage), mover speed 0,
// "Speed" 0, a random attack clip, trigger "Attack", re-arm after attackDelay) or chase
// (mover speed back to its path speed, "Speed" 1, a straight step of at most speed x dt
// toward the player; every goingBackTime a give-up check: farther than 150, GoBack); then the
// ground snap: a ray straight down, 5 long, on `ignoreMask`, sets the height to what it hits
// (and logs the collider's name). Distances are three-dimensional.
//
// Becoming active: backTime = 0, smSpeed = the mover's speed, target and mPlayerHealth from
// the mission player, and the player-dead event subscribed (dropped when inactive). Without a
// mission player (a hunt level) the animal stops its path but neither turns nor bites; one log
// line says so.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/WaypointMover.h"

class MPlayerHealth;

class AnimalBahvior : public eng::Component {
public:
    eng::Ref<eng::Animator> anim;  // float "Speed", trigger "Attack"
    eng::Ref<eng::WaypointMover> sm;
    float speed = 1.0f;               // chase speed, metres per second
    float attackingDistance = 15.0f;  // bite range (inclusive)
    float attackDelay = 3.0f;         // seconds of game time between bites
    float attackDamage = 50.0f;       // health taken from the player per bite
    eng::Ref<eng::AudioSource> attackAudioSource;
    std::vector<eng::AudioClip> attackClips;
    int ignoreMask = 0;           // layers the ground ray may hit (a 32-bit layer mask)
    float goingBackTime = 20.0f;  // seconds between give-up checks

    void AttackBahvior();
    void GoBack();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool IsAttacking() const { return isAttacking; }
    bool AttackReady() const { return attackNow; }
    float BackTime() const { return backTime; }

    // Run by the delayed call; re-arms the bite.
    void AttackOnPlayer();
    // Run by the mission's player-dead event: removes the animal.
    void OnPlayerDie();

private:
    void Bite();
    void Chase(float dt);
    void SnapToGround();
    void FacePlayer();

    bool isAttacking = false;
    bool attackNow = true;
    eng::Ref<eng::Transform> target;
    eng::Ref<MPlayerHealth> mPlayerHealth;
    float smSpeed = 0.0f;
    float backTime = 0.0f;
    bool noPlayerLogged_ = false;
};
