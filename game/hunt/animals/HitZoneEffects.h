#pragma once
// What every hit zone does where a bullet strikes, damaging or not.
//
// The zones use the receiver base's fields:
//   ParticleHit, DecayDuration  the hit particle: the bullet spawns it at the hit point and
//                               removes it after DecayDuration seconds of game time;
//   HitSound                    played once at the hit point (optional): a short-lived sound
//                               object is placed there and removed when the clip has played
//                               (its length in game time).
// The base's own OnHit plays HitSound through an AudioSource on the zone; the zones play it at
// the point instead and do not call it, so a hit sounds once.
// And one of their own:
//   rootObject   the animal's root object (the one with the health component); when unset,
//                the root of the zone's scene node hierarchy.
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class BulletHitReceiver;

namespace hitzone {

void playHitSound(BulletHitReceiver& zone, glm::vec3 point);

// The object that carries the animal's health: `rootObject` when set, else the node root.
eng::GameObject& rootOf(const BulletHitReceiver& zone, const eng::Ref<eng::GameObject>& rootObject);

}  // namespace hitzone
