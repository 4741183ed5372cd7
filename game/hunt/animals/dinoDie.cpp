/*
 * Slows the death clip before playing it; Play is still called when the clip has no state.
 */
#include "game/hunt/animals/dinoDie.h"

#include "engine/animation/AnimationState.h"
#include "engine/core/GameObject.h"

void dinoDie::Start() {
    anim = getComponent<eng::Animation>();
    eng::Animation* clips = anim.get();
    if (!clips) return;
    if (eng::AnimationState* death = clips->state("Death")) death->speed = 0.5f;
    clips->Play("Death");
}
