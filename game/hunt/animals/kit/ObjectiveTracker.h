#pragma once
// The objective tracker's hook for killed enemies: the game tells it that an enemy was killed
// and relies on nothing in return.
//
// `NotifyEnemyKilled()` forwards to the tracker in the scene (`instance`, set in Awake) and
// does nothing when there is none. The tracker counts the kills and logs "Enemy killed".
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ObjectiveTracker : public eng::Component {
public:
    static eng::Ref<ObjectiveTracker> instance;

    int enemiesKilled = 0;

    void Awake() override;
    void EnemyKilled();

    static void NotifyEnemyKilled();
};
