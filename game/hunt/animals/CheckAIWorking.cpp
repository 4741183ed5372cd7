/*
 * Destroys its object once AnimalAI is gone, skipping an object whose removal is already
 * scheduled.
 */
#include "game/hunt/animals/CheckAIWorking.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/hunt/animals/kit/AnimalAI.h"

void CheckAIWorking::Update() {
    if (!getComponent<AnimalAI>() && !gameObject().isScheduledForRemoval()) engine().destroy(gameObject());
}
