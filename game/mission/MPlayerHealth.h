#pragma once
// The mission player's health: hit and death sounds, the health bar, and the mission's failure
// when it runs out.
//
// `tempHealth` is taken from `playerHealth` each time the component becomes active, and the bar
// is measured against it: boarding and leaving the drone deactivate and re-activate the player,
// so after a ride the bar is measured against the health the player had when set down.
// Health below zero is not clamped; every bite at or below zero plays the death clip again and
// fails the mission again.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SkippedRefs.h"
#include "engine/ui/Image.h"

class MPlayerHealth : public eng::Component {
public:
    eng::Ref<eng::Image> healthBar;  // fill amount 0..1 (optional)
    float playerHealth = 100.0f;     // current health
    eng::Ref<eng::AudioSource> audioSource;
    std::vector<eng::AudioClip> hitClips;  // one is picked at random per bite
    std::vector<eng::AudioClip> dieClip;   // one is picked at random at death

    // One bite of `reduction` health (called by the animals).
    void Damage(float reduction);

    void OnEnable() override;

    float TempHealth() const { return tempHealth; }

private:
    void PlayRandom(const std::vector<eng::AudioClip>& clips);

    float tempHealth = 100.0f;  // health when last activated: the bar's denominator
    eng::SkippedRefs skipped_;
};
