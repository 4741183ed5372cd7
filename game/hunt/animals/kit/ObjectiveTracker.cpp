/*
 * Counts kills on the tracker that woke last, reached through a static reference so callers need
 * no component.
 */
#include "game/hunt/animals/kit/ObjectiveTracker.h"

#include "engine/core/Log.h"

eng::Ref<ObjectiveTracker> ObjectiveTracker::instance;

void ObjectiveTracker::Awake() { instance = this; }

void ObjectiveTracker::EnemyKilled() {
    enemiesKilled += 1;
    log().write("Enemy killed");
}

void ObjectiveTracker::NotifyEnemyKilled() {
    if (ObjectiveTracker* tracker = instance.get()) tracker->EnemyKilled();
}
