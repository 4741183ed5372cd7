#pragma once
// The shared body of the damaging hit zones (`Hit_Head`, `Hit_Brain`, `Hit_Heart`, `Hit_Lungs`,
// `Hit_Body`, `Hit_Tail`). The members differ only in their defaults; the scene may set others.
//
// Start: when `damageManage` is unset, the zone takes the `DamageManager` of its root object.
//
// OnHit, in order:
//   1. distance = |bullet's firing point - hit point|;
//   2. with a health component: damage = int(DamageMult x bullet damage) (single precision,
//      truncated toward zero: 1.5 x 7 = 10), velosity = bullet forward x hit force, and
//      DamageManager::ApplyDamage(damage, velosity, distance, Suffix);
//   3. the receiver's HitSound at the hit point; 4. the receiver's hit particle, which the bullet
//      spawns (see HitZoneEffects.h).
// Every zone also tells a `DamageCharacter` above it which bullet struck, so that the bullet's
// damage message that follows counts once per bullet (see DamageCharacter).
#include "engine/core/Object.h"
#include "game/weapon/ballistics/BulletHitReceiver.h"

class DamageManager;

class DamageZone : public BulletHitReceiver {
public:
    int Suffix = 0;                        // zone code handed to the health component
    float DamageMult = 1.0f;               // multiplier on the bullet's damage
    eng::Ref<DamageManager> damageManage;  // the animal's health; found at start when unset
    eng::Ref<eng::GameObject> rootObject;  // see HitZoneEffects.h

    void Start() override;
    void OnHit(const eng::RaycastHit& hit, BulletFlight& bullet) override;

    // The damage a bullet of `bulletDamage` deals through this zone.
    int DamageFor(int bulletDamage) const;
    // The zone's hit on its animal, without the sound and particle (OnHit's steps 1 and 2).
    void DamageAnimal(glm::vec3 firedFrom, glm::vec3 hitPoint, int bulletDamage, glm::vec3 forward, int hitForce);

protected:
    DamageZone(int suffix, float mult) : Suffix(suffix), DamageMult(mult) {}
};
