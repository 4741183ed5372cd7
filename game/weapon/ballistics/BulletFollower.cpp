/*
 * Steers the action camera and the time scale through a bullet's flight. BulletFlight calls in as
 * it goes: Shoot at spawn, the detections from its look-aheads, and TargetHited when a receiver is
 * struck. The camera's target moves accordingly from the bullet to the detected receiver and then
 * to the fixed hit point. State is kept on the shared ActionCamera, and without one each event
 * returns before doing anything, the base preset's part included.
 */
#include "game/weapon/ballistics/BulletFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/weapon/ballistics/BulletFlight.h"
#include "game/weapon/ballistics/BulletHitReceiver.h"
#include "game/weapon/ballistics/TimeManager.h"
#include "game/weapon/ballistics/kit/ActionCamera.h"

namespace {
// Measured against realtimeSinceStartup, so the slow motion started alongside does not stretch it.
constexpr float kActionSeconds = 2.0f;  // real seconds
constexpr float kDetectedTimeScale = 0.015f;
constexpr float kDetectedSlowSeconds = 10.0f;
constexpr float kHitTimeScale = 0.5f;
constexpr float kHitSlowSeconds = 1.6f;
constexpr float kDetectedDistance = 0.2f;
}  // namespace

void BulletFollower::Shoot(eng::GameObject& bullet) {
    ActionCamera* camera = actionCamera.get();
    if (!camera) return;
    // Cleared so that the next FirstDetected may take over the camera even if an earlier action
    // was still running.
    camera->inAction = false;
    camera->lookAt = &bullet;
    camera->SetPosition(bullet.transform().position(), false);
}

void BulletFollower::FirstDetected(BulletFlight& bullet, BulletHitReceiver& target, glm::vec3 point) {
    ActionCamera* camera = actionCamera.get();
    if (!camera) return;
    if (!camera->inAction) {
        camera->lookAt = &bullet.gameObject();
        camera->followMode = true;
        rideBeside(bullet);
    }
    ActionPreset::FirstDetected(bullet, target, point);
}

void BulletFollower::TargetDetected(BulletFlight& bullet, BulletHitReceiver& target, glm::vec3 point) {
    ActionCamera* camera = actionCamera.get();
    if (!camera) return;
    if (!camera->hitTarget) {
        camera->followMode = true;
        camera->lookAt = &target.gameObject();
        rideBeside(bullet);
    }
    ActionPreset::TargetDetected(bullet, target, point);
}

void BulletFollower::TargetHited(BulletFlight& bullet, BulletHitReceiver& target, glm::vec3 point) {
    ActionCamera* camera = actionCamera.get();
    if (!camera) return;
    camera->actionDuration = kActionSeconds;
    camera->actionStart = time().realtimeSinceStartup();
    camera->collisionEnabled = true;
    camera->setTarget();
    // Dropping the object makes lookAtPosition the point to watch, which stays valid if the target
    // is removed.
    camera->lookAt = nullptr;
    camera->takeTimeScale(kHitTimeScale, kHitSlowSeconds);
    TimeManager::claimTimeScale(time(), kHitTimeScale);
    camera->followMode = true;
    camera->lookAtPosition = point;
    camera->SetPositionDistance(point, true);
    ActionPreset::TargetHited(bullet, target, point);
}

// The settings the first and the running detection share, from the action duration on.
void BulletFollower::rideBeside(BulletFlight& bullet) {
    // Callers have already returned when there is no camera, so the reference is valid here.
    ActionCamera& camera = *actionCamera;
    camera.actionDuration = kActionSeconds;
    camera.actionStart = time().realtimeSinceStartup();
    camera.collisionEnabled = true;
    camera.setTarget();
    camera.takeTimeScale(kDetectedTimeScale, kDetectedSlowSeconds);
    camera.distanceMultiplier = kDetectedDistance;
    const eng::Transform& node = bullet.transform();
    // Places the camera equally far to the right and behind: with ZoomMulti 2, a bullet at the
    // origin with forward +z and right +x puts it at (2, 0, -2).
    camera.SetPosition(node.position() + node.right() * ZoomMulti - node.forward() * ZoomMulti, camera.detected);
    camera.cameraOffset = glm::vec3(1.0f, 0.0f, 0.0f);
}
