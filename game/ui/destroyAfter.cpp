/*
 * Adds up frame time and requests removal once, skipping an object whose removal is already
 * pending.
 */
#include "game/ui/destroyAfter.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

void destroyAfter::Update() {
    timer += time().deltaTime();
    if (destroyTime <= timer && !gameObject().isScheduledForRemoval()) engine().destroy(gameObject());
}
