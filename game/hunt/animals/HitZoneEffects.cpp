/*
 * Plays a zone's hit sound at the struck point and finds the animal's root object. The sound sits
 * on an object of its own, which is scheduled for removal as soon as it starts.
 */
#include "game/hunt/animals/HitZoneEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/weapon/ballistics/BulletHitReceiver.h"

namespace hitzone {

void playHitSound(BulletHitReceiver& zone, glm::vec3 point) {
    const eng::AudioClip& clip = zone.HitSound;
    if (!clip) return;
    eng::Engine& engine = zone.engine();
    eng::GameObject& sound = engine.createObject("hit sound");
    sound.transform().setPosition(point);
    auto& source = sound.addComponent<eng::AudioSource>();
    // Turned off so that the explicit Play below, after position and clip are set, is what starts
    // the sound.
    source.playOnAwake = false;
    source.clip = clip;
    source.Play();
    engine.destroy(sound, static_cast<double>(clip.length));
}

eng::GameObject& rootOf(const BulletHitReceiver& zone, const eng::Ref<eng::GameObject>& rootObject) {
    if (eng::GameObject* root = rootObject.get()) return *root;
    return zone.transform().root()->gameObject();
}

}  // namespace hitzone
