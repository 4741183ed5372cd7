/*
 * Casts one ray ahead per physics step while the shared follow flag is set, and either slows time
 * or drops the lock. It shares the target test and the time manager lookup with the fuller
 * look-ahead.
 */
#include "game/weapon/ballistics/bulletRayHit1.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "game/weapon/ballistics/TimeManager.h"
#include "game/weapon/ballistics/bulletDetector.h"
#include "game/weapon/ballistics/bulletRayHit.h"
#include "game/weapon/ballistics/follow.h"

namespace {
constexpr float kRunningLength = 40.0f;
constexpr float kTimeScale = 0.01f;
constexpr float kRecovery = 400.0f;
}  // namespace

eng::Ref<bulletRayHit1> bulletRayHit1::instance;

void bulletRayHit1::Awake() { instance = this; }

void bulletRayHit1::FixedUpdate() {
    if (follow::followChk) RunningDetected();
}

void bulletRayHit1::RunningDetected() {
    eng::RaycastHit hit;
    auto& physics = engine().service<eng::Physics>();
    // An empty path changes nothing: the lock stays and the next step casts again.
    if (!physics.raycast(transform().position(), transform().forward(), hit, kRunningLength)) return;
    if (!bulletRayHit::isTarget(hit)) {
        follow::followChk = false;
        return;
    }
    // Each repeat writes 0.01 again, so recovery gains nothing while the target stays in range.
    if (TimeManager* manager = bulletDetector::currentTimeManager()) manager->DoSlowotion(kTimeScale, kRecovery);
    runningDetect = true;
}
