/*
 * Plays the receiver's hit sound as a one-shot; the hit and the bullet are left to overrides.
 */
#include "game/weapon/ballistics/BulletHitReceiver.h"

#include "engine/audio/AudioSource.h"

void BulletHitReceiver::OnHit(const eng::RaycastHit& /*hit*/, BulletFlight& /*bullet*/) {
    if (!HitSound) return;
    if (auto* source = getComponent<eng::AudioSource>()) source->PlayOneShot(HitSound);
}
