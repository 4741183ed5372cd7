#pragma once
// A mission animal's health: on the animal's root object, fed by its hit zones.
//
// Clock: footsteps advance with game time x the path mover's speed (Update).
//
// ApplyDamage(damage, velosity, distance, suffix), the zones' entry point:
//   hp <= 0 already: ignored (the animal is dying; removal waits for the frame's end);
//   hp -= damage, log "Healt Is<hp>";
//   hp <= 0: Die; otherwise enable `AnimalBahvior` and call its AttackBahvior, show
//   `healthCanvas` and set `healthBar` to hp / tempHP.
// The three-argument form only subtracts and dies: no log, no alert, no bar.
// `velosity` and `suffix` are not used. The bullet's "ApplyDamage" message never reaches a
// DamageManager: it registers no operation of that name.
//
// Die, once per animal: schedule the object's removal; count the kill (see below); spawn
// `deadbody` at the animal's position and rotation when set.
//   In a mission (no hunt HUD in the scene): MGameManager.killedAnimalCount + 1, the kill text
//   refreshed, and at killedAnimalCount >= totalAnimalToKill the log line "Mission Completed"
//   and MGameController.MissoinComplete (each later kill asks again).
//   In a hunt level (GamePlay_UI_Handler_GZ1.instance set): KilledAnimal + 1 and the HUD's
//   result check. Missing controllers are skipped.
//
// Footsteps, every frame while the mover's speed is above 0: tempDelay += dt x speed; past
// `footStepDelay` it resets to 0, plays `footStepAudioSource` and looks for the player
// (CheckForPlayerDistance: the mission player within 100 wakes AnimalBahvior up).
#include <glm/vec3.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/WaypointMover.h"
#include "engine/ui/Image.h"

class AnimalBahvior;

class DamageManager : public eng::Component {
public:
    eng::Ref<eng::GameObject> deadbody;  // template spawned in the animal's place at death
    float hp = 100.0f;                   // current health

    // Animals killed in the current hunt level; reset by the hunt HUD.
    static int KilledAnimal;

    eng::Ref<eng::AudioSource> footStepAudioSource;
    float footStepDelay = 10.0f;  // footstep period in units of path progress
    eng::Ref<eng::WaypointMover> sm;
    eng::Ref<eng::GameObject> healthCanvas;  // hidden until the first hit that does not kill
    eng::Ref<eng::Image> healthBar;

    void ApplyDamage(int damage, glm::vec3 velosity, float distance, int suffix);
    void ApplyDamage(int damage, glm::vec3 velosity, float distance);

    void OnEnable() override;
    void Update() override;

    float TempHP() const { return tempHP; }
    float DistanceDamage() const { return distancedamage; }
    bool IsDead() const { return dead_; }

    // Steps of its own, public only so that content and tools may name them.
    void CheckForPlayerDistance();
    void Die();

private:
    void CountHuntKill();
    void Alert();

    float tempHP = 0.0f;          // health when last activated: the bar's denominator
    float distancedamage = 0.0f;  // firing distance of the last damaging hit
    float tempDelay = 0.0f;       // footstep accumulator
    eng::Ref<AnimalBahvior> animalBahvior;
    bool dead_ = false;
};
