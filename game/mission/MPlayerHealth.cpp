/*
 * Takes bites off the player's health, redraws the bar and hands a death to the mission
 * controller.
 */
#include "game/mission/MPlayerHealth.h"

#include "engine/core/Random.h"
#include "game/mission/MGameController.h"

void MPlayerHealth::OnEnable() { tempHealth = playerHealth; }

void MPlayerHealth::Damage(float reduction) {
    PlayRandom(hitClips);
    playerHealth -= reduction;
    // A health of 0 at activation leaves nothing to measure against: the bar shows empty.
    if (eng::Image* bar = skipped_.need(*this, healthBar, "healthBar")) {
        // Activated at 80, a bite of 20 leaves 60 / 80 = 0.75 of the bar.
        bar->setFillAmount(tempHealth > 0.0f ? playerHealth / tempHealth : 0.0f);
    }
    // Exactly 0 counts as death.
    if (playerHealth > 0.0f) return;
    PlayRandom(dieClip);
    if (MGameController* controller = MGameController::Instance.get()) {
        controller->MissionFailed();
    } else {
        skipped_.report(*this, "MGameController.Instance to fail the mission");
    }
}

// The empty list is turned away first, since there would be no index to pick; a mission without
// clips just stays silent.
void MPlayerHealth::PlayRandom(const std::vector<eng::AudioClip>& clips) {
    if (clips.empty() || !skipped_.need(*this, audioSource, "audioSource")) return;
    const int pick = random().range(0, static_cast<int>(clips.size()));
    audioSource->clip = clips[static_cast<std::size_t>(pick)];
    audioSource->Play();
}
