/*
 * Raises a negative lifetime to zero when the component awakes.
 */
#include "game/hunt/animals/HitEffect.h"

void HitEffect::Awake() {
    if (DestroyAfter < 0.0f) DestroyAfter = 0.0f;
}
