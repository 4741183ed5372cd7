#pragma once
// Hit zone of the head: code 2, 3.0f x the bullet's damage by default (see DamageZone).
#include "game/hunt/animals/DamageZone.h"

class Hit_Head : public DamageZone {
public:
    Hit_Head() : DamageZone(2, 3.0f) {}
};
