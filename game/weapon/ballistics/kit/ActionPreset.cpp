/*
 * Finds the scene's action camera and bullet detector, and turns a bullet's detection and hit
 * events into state on that camera. Both detection events go through markDetected, and no camera
 * field is written while either reference is empty.
 */
#include "game/weapon/ballistics/kit/ActionPreset.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/weapon/ballistics/BulletHitReceiver.h"
#include "game/weapon/ballistics/bulletDetector.h"
#include "game/weapon/ballistics/kit/ActionCamera.h"

void ActionPreset::Initialize() {
    actionCamera = engine().findObjectOfType<ActionCamera>();
    detector = engine().findObjectOfType<bulletDetector>();
}

void ActionPreset::Shoot(eng::GameObject& /*bullet*/) {}

void ActionPreset::FirstDetected(BulletFlight& /*bullet*/, BulletHitReceiver& target, glm::vec3 /*point*/) {
    markDetected(target);
}

void ActionPreset::TargetDetected(BulletFlight& /*bullet*/, BulletHitReceiver& target, glm::vec3 /*point*/) {
    markDetected(target);
}

void ActionPreset::TargetHited(BulletFlight& /*bullet*/, BulletHitReceiver& /*target*/, glm::vec3 point) {
    ActionCamera* camera = actionCamera.get();
    if (!detector || !camera) return;
    camera->hitTarget = true;
    camera->hitPoint = point;
}

void ActionPreset::OnBulletDestroy(BulletFlight& /*bullet*/) {}

void ActionPreset::markDetected(BulletHitReceiver& target) {
    ActionCamera* camera = actionCamera.get();
    if (!detector || !camera) return;
    camera->detected = true;
    // Climbs to the topmost parent, so a receiver on one limb still yields the whole object; a
    // receiver without a parent is its own root.
    eng::Transform* root = &target.transform();
    while (root->parent()) root = root->parent();
    camera->lookAtRoot = &root->gameObject();
}
