#pragma once
// Hit zone of the brain: code 2, 3.0f x the bullet's damage by default (see DamageZone).
#include "game/hunt/animals/DamageZone.h"

class Hit_Brain : public DamageZone {
public:
    Hit_Brain() : DamageZone(2, 3.0f) {}
};
