#pragma once
// Hit zone of the heart: code 2, 3.0f x the bullet's damage by default (see DamageZone).
#include "game/hunt/animals/DamageZone.h"

class Hit_Heart : public DamageZone {
public:
    Hit_Heart() : DamageZone(2, 3.0f) {}
};
