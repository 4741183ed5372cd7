#pragma once
// Health of a character that loses a flat amount per hit: the hunt player (bitten by dogs)
// and enemies tagged "Enemy" (lions, tigers).
//
// Start: PlayerDied = false, currentHealth = TotalHealth, the bar full.
// ApplyDamage(d) (operation "ApplyDamage", also the bullet's damage message):
//   tag "Player": hitsound once; show the bar's container (HealthBar's parent);
//   currentHealth -= d; bar = currentHealth / TotalHealth; at or below 0: Death.
// Damage(d): hitsound when set; show the container; "Lion" in the name fires the animator
//   trigger "Hit"; then as ApplyDamage from the subtraction on.
// Death, once per character: hide the container; DeathObject spawned in place and the
//   character removed (when set); "Player": deadSound, the hunt HUD's Level_Failed,
//   PlayerDied = true, time scale 0; "Enemy": the objective tracker hears of the kill,
//   deadSound when set, and in a hunt level the kill counts (DamageManager.KilledAnimal + 1
//   and the HUD's result check).
// Fail: the hunt HUD's Level_Failed. A missing HUD is skipped.
//
// The bullet's message counts once per bullet: a hit zone under this character calls
// NoteBulletStrike just before the bullet sends its message; a second zone struck by the same
// bullet in the same frame makes the message that follows it a no-op.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class DamageCharacter : public eng::Component {
public:
    float TotalHealth = 100.0f;
    float currentHealth = 0.0f;
    eng::Ref<eng::GameObject> DeathObject;  // template spawned in the character's place
    eng::Ref<eng::Image> HealthBar;         // its parent object is the bar's container
    eng::AudioClip hitsound;
    eng::AudioClip deadSound;
    eng::Ref<eng::AudioSource> audioSource;  // plays both clips as one-shots
    bool PlayerDied = false;

    void Start() override;

    void ApplyDamage(float damageReceived);
    void Damage(float damageReceived);
    void Death();
    void Fail();

    // Called by a hit zone under this character when `bullet` strikes it (before the bullet's
    // damage message). `bullet` is an identity only; it is never dereferenced.
    void NoteBulletStrike(const void* bullet);
    bool IsDead() const { return died_; }

private:
    void ShowBar(bool shown);
    void TakeHealth(float damageReceived);
    void PlayOnce(const eng::AudioClip& clip);
    bool SwallowRepeatedBullet();

    bool died_ = false;
    const void* lastBullet_ = nullptr;
    std::int64_t lastBulletFrame_ = -1;
    bool swallowNext_ = false;
};
