#pragma once
// Hit zone of the tail: code 0, 1.0f x the bullet's damage by default (see DamageZone).
#include "game/hunt/animals/DamageZone.h"

class Hit_Tail : public DamageZone {
public:
    Hit_Tail() : DamageZone(0, 1.0f) {}
};
