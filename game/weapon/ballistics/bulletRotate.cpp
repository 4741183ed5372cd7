/*
 * Turns with game time, so at time scale 0.015 the spin is 15 degrees per real second.
 */
#include "game/weapon/ballistics/bulletRotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void bulletRotate::Update() { transform().rotate(glm::vec3(0.0f, 0.0f, time().deltaTime() * kDegreesPerSecond)); }
