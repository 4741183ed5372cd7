#pragma once
// A struck surface that takes no damage: the hit sound and the hit particle only.
#include "engine/core/Object.h"
#include "game/weapon/ballistics/BulletHitReceiver.h"

class Hit_Normal : public BulletHitReceiver {
public:
    eng::Ref<eng::GameObject> rootObject;  // see HitZoneEffects.h

    void OnHit(const eng::RaycastHit& hit, BulletFlight& bullet) override;
};
