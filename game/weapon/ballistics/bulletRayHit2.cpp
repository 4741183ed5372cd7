/*
 * Makes a single slow-motion request when a target comes close ahead of a locked bullet, then
 * stays idle. An obstacle met first clears the shared follow flag instead.
 */
#include "game/weapon/ballistics/bulletRayHit2.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "game/weapon/ballistics/TimeManager.h"
#include "game/weapon/ballistics/bulletDetector.h"
#include "game/weapon/ballistics/bulletRayHit.h"
#include "game/weapon/ballistics/follow.h"

namespace {
constexpr float kHitLength = 10.0f;
constexpr float kTimeScale = 0.05f;
constexpr float kRecovery = 400.0f;
}  // namespace

void bulletRayHit2::FixedUpdate() {
    // Once the target is met no further ray is cast, so the scale is free to climb from 0.05 by
    // 0.0025 per real second.
    if (follow::followChk && !hitTarget) HittingDetect();
}

void bulletRayHit2::HittingDetect() {
    eng::RaycastHit hit;
    auto& physics = engine().service<eng::Physics>();
    if (!physics.raycast(transform().position(), transform().forward(), hit, kHitLength)) return;
    if (!bulletRayHit::isTarget(hit)) {
        follow::followChk = false;
        return;
    }
    if (TimeManager* manager = bulletDetector::currentTimeManager()) manager->DoSlowotion(kTimeScale, kRecovery);
    // Set even without a time manager, so the detection still ends after one target.
    hitTarget = true;
}
