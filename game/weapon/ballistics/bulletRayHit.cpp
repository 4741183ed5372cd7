/*
 * Follows a locked bullet's path with progressively shorter rays, and ends by paying a zone score
 * and flagging the zone struck. The shared follow flag gates each physics step, and clearing it
 * stops the detection at once. The two detection flags belong to one bullet and are not cleared
 * here, while the score and zone flags are static and outlive it. Slow motion is requested through
 * the current detector's time manager when there is one.
 */
#include "game/weapon/ballistics/bulletRayHit.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/journal/ShotReport.h"
#include "game/state/CoinBalance.h"
#include "game/weapon/ballistics/BulletHitReceiver.h"
#include "game/weapon/ballistics/TimeManager.h"
#include "game/weapon/ballistics/bulletDetector.h"
#include "game/weapon/ballistics/follow.h"

namespace {
constexpr float kFirstLength = 2000.0f;
constexpr float kRunningLength = 30.0f;
constexpr float kScoreLength = 1.0f;
constexpr float kZoneLength = 10.0f;
constexpr float kZoneTimeScale = 0.015f;
// Recovers 0.0025 of time scale per real second, so the scale stays close to 0.015 during the last
// stretch.
constexpr float kZoneRecovery = 400.0f;

constexpr std::array<bulletRayHit::ZoneScore, 5> kZoneScores{{
    {"Head", 1, "$100", 100},
    {"Brain", 2, "$200", 200},
    {"Heart", 3, "$150", 150},
    {"Lungs", 4, "$150", 150},
    {"Body", 0, "$50", 50},
}};

// Clearing the follow flag halts the look-ahead; the camera is released only when the caller asks
// for it.
void dropLock(bool releaseFollowCamera) {
    if (releaseFollowCamera) bulletRayHit::camDetachChk = true;
    follow::followChk = false;
}
}  // namespace

bool bulletRayHit::Bullet_hitted = false;
bool bulletRayHit::lung_s = false;
bool bulletRayHit::Heart_s = false;
bool bulletRayHit::brain_s = false;
bool bulletRayHit::Head_s = false;
bool bulletRayHit::Body_s = false;
bool bulletRayHit::camDetachChk = false;
eng::Ref<bulletRayHit> bulletRayHit::instance;
bulletRayHit* (*bulletRayHit::currentRifle)() = nullptr;
void (*bulletRayHit::hudZoneScore)(const ZoneScore& row, eng::Log& log) = nullptr;

const bulletRayHit::ZoneScore* bulletRayHit::zoneScoreFor(const std::string& tag) {
    for (const ZoneScore& row : kZoneScores) {
        // Exact, case-sensitive match; the row returned points into the constant table and stays
        // valid.
        if (tag == row.tag) return &row;
    }
    return nullptr;
}

bool bulletRayHit::isTarget(const eng::RaycastHit& hit) {
    eng::GameObject* object = hit.gameObject();
    return object && object->getComponent<BulletHitReceiver>() != nullptr;
}

void bulletRayHit::Awake() { instance = this; }

void bulletRayHit::Start() {
    camDetachChk = false;
    lung_s = false;
}

void bulletRayHit::FixedUpdate() {
    if (!follow::followChk) return;
    if (!firstDetecte) {
        FirstDetected();
        // The search may just have dropped the lock, so the flag is read again before going on.
        if (!follow::followChk) return;
    }
    // Not an else: with a target 5 units ahead, all three stages can run in the same physics step.
    if (firstDetecte) {
        // Runs on every step even after it has succeeded, so an obstacle that appears later still
        // drops the lock.
        RunningDetected();
        if (!follow::followChk) return;
    }
    if (runningDetect) HittingDetect();
}

void bulletRayHit::FirstDetected() {
    eng::RaycastHit hit;
    auto& physics = engine().service<eng::Physics>();
    // Hitting nothing keeps the lock, and the search repeats on the next step.
    if (!physics.raycast(transform().position(), transform().forward(), hit, kFirstLength)) return;
    if (isTarget(hit)) {
        firstDetecte = true;
    } else {
        dropLock(false);
    }
}

void bulletRayHit::RunningDetected() {
    eng::RaycastHit hit;
    auto& physics = engine().service<eng::Physics>();
    if (!physics.raycast(transform().position(), transform().forward(), hit, kRunningLength)) return;
    if (isTarget(hit)) {
        runningDetect = true;
    } else {
        dropLock(true);
    }
}

void bulletRayHit::HittingDetect() {
    auto& physics = engine().service<eng::Physics>();
    const glm::vec3 start = transform().position();
    const glm::vec3 ahead = transform().forward();
    // Tested first and without a target check: any collider within 1 unit moves on to scoring, and
    // the zone flags are not touched on that step.
    if (physics.raycast(start, ahead, kScoreLength)) {
        scoreZone();
        return;
    }
    eng::RaycastHit hit;
    if (!physics.raycast(start, ahead, hit, kZoneLength)) return;
    if (!isTarget(hit)) {
        dropLock(true);
        return;
    }
    setZoneFlags(hit);
    // Repeated on each step with a target within 10 units but nothing within 1, which puts the
    // scale back to 0.015 and undoes any recovery in between.
    if (TimeManager* manager = bulletDetector::currentTimeManager())
        manager->DoSlowotion(kZoneTimeScale, kZoneRecovery);
}

// The zone is the tag of the last (nearest) collider along the whole path ahead. The coins are
// paid and the score marked even when the HUD is missing.
void bulletRayHit::scoreZone() {
    // Scoring can be reached on several steps, and this shared flag keeps the coins from being
    // paid twice.
    if (Bullet_hitted) return;
    const auto hits =
        engine().service<eng::Physics>().raycastAll(transform().position(), transform().forward(), kFirstLength);
    if (hits.empty() || !hits.back().gameObject()) return;
    const ZoneScore* row = zoneScoreFor(hits.back().gameObject()->tag());
    // An unlisted tag pays nothing and leaves the score open, so a later step may still pay.
    if (!row) return;
    if (hudZoneScore) hudZoneScore(*row, log());
    CoinBalance::add(row->coins);
    ShotReport::coinsPaid(row->coins);
    // Set only after a payout; a "Heart" tag, for example, adds 150 coins and then closes scoring.
    Bullet_hitted = true;
}

void bulletRayHit::setZoneFlags(const eng::RaycastHit& hit) {
    // Needs a hit that passed the target test, which guarantees the object is not null.
    const eng::GameObject& object = *hit.gameObject();
    // The tests are independent, so an object named "Heart" and tagged "Body" sets both flags.
    if (object.name() == "LungAnim") lung_s = true;
    if (object.name() == "Heart") Heart_s = true;
    if (object.name() == "Brain Prefeb") brain_s = true;
    if (object.compareTag("Head")) Head_s = true;
    if (object.compareTag("Body")) Body_s = true;
}
