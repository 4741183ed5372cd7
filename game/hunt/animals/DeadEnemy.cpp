/*
 * Plays a random death clip on activation; the empty check must precede the draw, whose upper
 * bound is exclusive.
 */
#include "game/hunt/animals/DeadEnemy.h"

#include "engine/core/Random.h"

void DeadEnemy::OnEnable() {
    eng::AudioSource* source = audioSource.get();
    if (!source || deathClips.empty()) return;
    const int pick = random().range(0, static_cast<int>(deathClips.size()));
    source->clip = deathClips[static_cast<std::size_t>(pick)];
    source->Play();
}
