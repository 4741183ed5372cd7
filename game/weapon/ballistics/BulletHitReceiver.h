#pragma once
// The bullet-camera kit's hit receiver: a component on an object that bullets report hits to.
// The aim ray and the bullets' look-ahead treat any collider whose object carries a receiver
// as a target. The hit zones derive from it and override `OnHit`.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/RaycastHit.h"

class BulletFlight;

class BulletHitReceiver : public eng::Component {
public:
    // Hit particle template spawned by the bullet where it strikes this receiver (optional).
    eng::Ref<eng::GameObject> ParticleHit;
    // Seconds of game time a spawned hit particle stays before it is removed.
    float DecayDuration = 7.0f;
    // Played once by the base OnHit through an AudioSource on this object (optional; without
    // a source nothing plays).
    eng::AudioClip HitSound;

    // Called by the bullet when its hit cast strikes this receiver's collider: `hit` is the ray
    // hit (point, normal, collider), `bullet` the bullet's flight component. The base plays
    // HitSound; overrides call it when they want that.
    virtual void OnHit(const eng::RaycastHit& hit, BulletFlight& bullet);
};
