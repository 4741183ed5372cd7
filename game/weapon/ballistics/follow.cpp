/*
 * Raises the shared followChk flag on both detection events before handing the event to the base
 * preset, which marks the camera.
 */
#include "game/weapon/ballistics/follow.h"

bool follow::followChk = false;

void follow::FirstDetected(BulletFlight& bullet, BulletHitReceiver& target, glm::vec3 point) {
    followChk = true;
    ActionPreset::FirstDetected(bullet, target, point);
}

void follow::TargetDetected(BulletFlight& bullet, BulletHitReceiver& target, glm::vec3 point) {
    followChk = true;
    ActionPreset::TargetDetected(bullet, target, point);
}
