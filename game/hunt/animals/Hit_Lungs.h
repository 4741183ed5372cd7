#pragma once
// Hit zone of the lungs: code 2, 3.0f x the bullet's damage by default (see DamageZone).
#include "game/hunt/animals/DamageZone.h"

class Hit_Lungs : public DamageZone {
public:
    Hit_Lungs() : DamageZone(2, 3.0f) {}
};
