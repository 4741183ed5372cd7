/*
 * Tells a character above the surface which bullet struck, then plays the sound, without dealing
 * any damage itself.
 */
#include "game/hunt/animals/Hit_Normal.h"

#include "game/hunt/animals/DamageCharacter.h"
#include "game/hunt/animals/HitZoneEffects.h"

void Hit_Normal::OnHit(const eng::RaycastHit& hit, BulletFlight& bullet) {
    if (auto* character = gameObject().getComponentInParent<DamageCharacter>()) character->NoteBulletStrike(&bullet);
    hitzone::playHitSound(*this, hit.point);
}
