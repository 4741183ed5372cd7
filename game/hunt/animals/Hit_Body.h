#pragma once
// Hit zone of the body: code 0, 1.0f x the bullet's damage by default (see DamageZone).
#include "game/hunt/animals/DamageZone.h"

class Hit_Body : public DamageZone {
public:
    Hit_Body() : DamageZone(0, 1.0f) {}
};
