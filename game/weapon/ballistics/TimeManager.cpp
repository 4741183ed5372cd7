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

void TimeManager::DoSlowotion(float timeValue, float duration) {
    slowDownFactor = timeValue;
    slowDownLength = duration;
    eng::Time& clock = time();
    clock.setTimeScale(timeValue);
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
    if (slowDownLength > 0.0f) next = scale + (1.0f / slowDownLength) * clock.unscaledDeltaTime();
    claimTimeScale(clock, std::clamp(next, kRecoveryFloor, kRecoveryCeiling));
}

bool TimeManager::ownsTimeScale(const eng::Time& time) {
    if (!claimHeld_) return false;
    if (claimClock_ != &time || time.timeScale() != claimedScale_) {
        releaseTimeScale();
        return false;
    }
    return true;
}

void TimeManager::claimTimeScale(eng::Time& time, float scale) {
    time.setTimeScale(scale);
    claimHeld_ = true;
    claimedScale_ = time.timeScale();  // the value as the clock holds it (negatives read 0)
    claimClock_ = &time;
}

void TimeManager::releaseTimeScale() {
    claimHeld_ = false;
    claimClock_ = nullptr;
}
