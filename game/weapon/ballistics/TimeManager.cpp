/*
 * Arbitrates slow motion over the engine's single time scale by remembering which value was last
 * written and on which clock. A claim marks the scale as slow motion's own, and the per-frame
 * recovery runs only while that claim stands. A hold outranks a claim: requests made under it land
 * in one give-back record, which the end of the hold replays. Both marks are static and lapse when
 * a check finds another value on the clock.
 */
#include "game/weapon/ballistics/TimeManager.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace {
constexpr float kStepPerScale = 0.02f;  // physics step at time scale 1, seconds
constexpr float kRecoveryFloor = 0.000001f;
constexpr float kRecoveryCeiling = 0.5f;
}  // namespace

bool TimeManager::claimHeld_ = false;
float TimeManager::claimedScale_ = 1.0f;
const eng::Time* TimeManager::claimClock_ = nullptr;
bool TimeManager::holdHeld_ = false;
float TimeManager::heldScale_ = 0.0f;
const eng::Time* TimeManager::holdClock_ = nullptr;
TimeManager::GiveBack TimeManager::giveBack_;

void TimeManager::DoSlowotion(float timeValue, float duration) {
    // Stored even under a hold, so the recovery after resume climbs at the rate of the latest
    // request.
    slowDownFactor = timeValue;
    slowDownLength = duration;
    eng::Time& clock = time();
    if (timeScaleHeld(clock)) {
        // The clock keeps its held scale, so the step is worked out from the request, with
        // negatives taken as 0 just as the clock reads them.
        defer(timeValue, timeValue < 1.0f, std::max(timeValue, 0.0f) * kStepPerScale);
        return;
    }
    clock.setTimeScale(timeValue);
    // Uses the scale read back from the clock: a request of 0.015 gives a step of 0.0003 s.
    clock.setFixedDeltaTime(clock.timeScale() * kStepPerScale);
    if (timeValue < 1.0f) {
        claimTimeScale(clock, clock.timeScale());
    } else {
        releaseTimeScale();  // normal time: there is nothing left to recover
    }
}

void TimeManager::Update() {
    if (isDriving) return;
    eng::Time& clock = time();
    if (!ownsTimeScale(clock)) return;  // a freeze or a resume written by someone else holds
    const float scale = clock.timeScale();
    if (scale > 1.0f) return;
    float next = kRecoveryCeiling;
    // With length 400 the climb is 0.0025 per real second, so a scale of 0.015 reaches 0.02 after
    // two real seconds.
    if (slowDownLength > 0.0f) next = scale + (1.0f / slowDownLength) * clock.unscaledDeltaTime();
    claimTimeScale(clock, std::clamp(next, kRecoveryFloor, kRecoveryCeiling));
}

bool TimeManager::ownsTimeScale(const eng::Time& time) {
    if (!claimHeld_) return false;
    // Exact float comparison works because the claimed value was read back from the clock after
    // writing.
    if (claimClock_ != &time || time.timeScale() != claimedScale_) {
        releaseTimeScale();
        return false;
    }
    return true;
}

void TimeManager::claimTimeScale(eng::Time& time, float scale) {
    if (timeScaleHeld(time)) {
        defer(scale, true, -1.0f);
        return;
    }
    time.setTimeScale(scale);
    claimHeld_ = true;
    claimedScale_ = time.timeScale();  // the value as the clock holds it (negatives read 0)
    claimClock_ = &time;
}

void TimeManager::releaseTimeScale() {
    claimHeld_ = false;
    claimClock_ = nullptr;
}

void TimeManager::backToNormalTime(eng::Time& time) {
    if (timeScaleHeld(time)) {
        defer(1.0f, false, -1.0f);
        return;
    }
    time.setTimeScale(1.0f);
    releaseTimeScale();
}

void TimeManager::holdTimeScale(eng::Time& time, float scale) {
    // Must run before the new scale is written, since that write makes the ownership test fail.
    if (!timeScaleHeld(time)) {
        // What slow motion has on the clock now is what the hold gives back.
        giveBack_ = ownsTimeScale(time) ? GiveBack{time.timeScale(), true, -1.0f} : GiveBack{};
    }
    time.setTimeScale(scale);
    holdHeld_ = true;
    heldScale_ = time.timeScale();
    holdClock_ = &time;
}

bool TimeManager::timeScaleHeld(const eng::Time& time) {
    if (!holdHeld_) return false;
    if (holdClock_ != &time || time.timeScale() != heldScale_) {
        holdHeld_ = false;
        holdClock_ = nullptr;
        return false;
    }
    return true;
}

void TimeManager::endHold(eng::Time& time) {
    // Read before the hold is cleared; a hold that was overwritten gives back the default, scale 1
    // with no claim.
    const GiveBack back = timeScaleHeld(time) ? giveBack_ : GiveBack{};
    // Cleared before the claim below, which would otherwise see a standing hold and only defer
    // itself.
    holdHeld_ = false;
    holdClock_ = nullptr;
    giveBack_ = GiveBack{};
    if (back.physicsStep >= 0.0f) time.setFixedDeltaTime(back.physicsStep);
    if (back.claimed) {
        claimTimeScale(time, back.scale);
    } else {
        time.setTimeScale(back.scale);
        releaseTimeScale();
    }
}

void TimeManager::resetTimeScaleOwners() {
    releaseTimeScale();
    holdHeld_ = false;
    holdClock_ = nullptr;
    giveBack_ = GiveBack{};
}

void TimeManager::defer(float scale, bool claimed, float physicsStep) {
    // Example: a deferred request for 0.05 stores step 0.001, and a later claim without a step
    // keeps that 0.001.
    if (physicsStep < 0.0f) physicsStep = giveBack_.physicsStep;  // an earlier step still stands
    giveBack_ = GiveBack{scale, claimed, physicsStep};
}
