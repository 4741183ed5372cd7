#pragma once
// Bullet-camera preset that places and times the kit's action camera around a bullet: beside
// and behind it on the first and running detections (time-scale target 0.015 for 10 real
// seconds), watching the impact point from a distance at half speed for 1.6 real seconds.
// Every event does nothing (not even the base event) while the preset has no action camera.
#include "game/weapon/ballistics/kit/ActionPreset.h"

class BulletFollower : public ActionPreset {
public:
    float ZoomMulti = 1.0f;  // side and back distance of the camera from the bullet, units

    void Shoot(eng::GameObject& bullet) override;
    void FirstDetected(BulletFlight& bullet, BulletHitReceiver& target, glm::vec3 point) override;
    void TargetDetected(BulletFlight& bullet, BulletHitReceiver& target, glm::vec3 point) override;
    void TargetHited(BulletFlight& bullet, BulletHitReceiver& target, glm::vec3 point) override;

private:
    void rideBeside(BulletFlight& bullet);
};
