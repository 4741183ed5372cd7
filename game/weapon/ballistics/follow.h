#pragma once
// The follow preset of the bullet-camera kit, and the owner of the shared lock-on flag.
//
// `followChk` (the lock-on flag, for the run of the game): raised by the aim ray `camRAy`
// whenever the crosshair is on a target, recomputed by the rifle at each shot from the
// crosshair colour, raised here on the bullet's first and running detections, lowered by the
// bullet look-ahead when it meets an obstacle and by the bullet's hand-back to the rifle.
#include "game/weapon/ballistics/kit/ActionPreset.h"

class follow : public ActionPreset {
public:
    static bool followChk;  // false

    // Raise followChk, then the base event.
    void FirstDetected(BulletFlight& bullet, BulletHitReceiver& target, glm::vec3 point) override;
    void TargetDetected(BulletFlight& bullet, BulletHitReceiver& target, glm::vec3 point) override;
    // Shoot and TargetHited are the base events as they are.
};
