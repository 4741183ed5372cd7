/*
 * Carries a bullet strike on a zone to the animal's health. Start settles which DamageManager
 * receives it; OnHit notes the bullet, deals the scaled damage and then plays the sound.
 */
#include "game/hunt/animals/DamageZone.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "game/hunt/animals/DamageCharacter.h"
#include "game/hunt/animals/DamageManager.h"
#include "game/hunt/animals/HitZoneEffects.h"
#include "game/weapon/ballistics/BulletFlight.h"

void DamageZone::Start() {
    // A reference set beforehand wins over the lookup. If the root has no DamageManager either,
    // DamageAnimal deals nothing.
    if (damageManage) return;
    damageManage = hitzone::rootOf(*this, rootObject).getComponent<DamageManager>();
}

int DamageZone::DamageFor(int bulletDamage) const {
    // Single precision, then truncation toward zero, as the content's multipliers expect.
    const float scaled = DamageMult * static_cast<float>(bulletDamage);
    // A multiplier of 0.5 on 1 damage gives 0, yet ApplyDamage still runs and alerts a living
    // animal.
    return static_cast<int>(scaled);
}

void DamageZone::DamageAnimal(glm::vec3 firedFrom, glm::vec3 hitPoint, int bulletDamage, glm::vec3 forward,
                              int hitForce) {
    const float distance = glm::distance(firedFrom, hitPoint);
    DamageManager* health = damageManage.get();
    if (!health) return;
    const glm::vec3 velosity = forward * static_cast<float>(hitForce);
    health->ApplyDamage(DamageFor(bulletDamage), velosity, distance, Suffix);
}

void DamageZone::OnHit(const eng::RaycastHit& hit, BulletFlight& bullet) {
    if (auto* character = gameObject().getComponentInParent<DamageCharacter>()) character->NoteBulletStrike(&bullet);
    DamageAnimal(bullet.pointShoot, hit.point, bullet.Damage, bullet.initialDirection, bullet.HitForce);
    hitzone::playHitSound(*this, hit.point);
}
