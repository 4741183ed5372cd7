/*
 * Advances two independent timers each frame, one easing the global time scale and one moving and
 * aiming the camera. Both are measured on the real-time clock, so slow motion does not stretch
 * them. Presets start them through takeTimeScale, setTarget and the SetPosition calls, and Update
 * then runs each until its duration is over.
 */
#include "game/weapon/ballistics/kit/ActionCamera.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/weapon/ballistics/BulletFlight.h"
#include "game/weapon/ballistics/TimeManager.h"

void ActionCamera::takeTimeScale(float target, float realSeconds) {
    timeScaleTarget = target;
    timeScaleInCharge = true;
    slowTimeDuration = realSeconds;
    slowTimeStart = time().realtimeSinceStartup();
    // Lets the next update claim the scale even when slow motion does not own it yet;
    // updateTimeScale clears it after that one use.
    freshTimeRequest_ = true;
}

void ActionCamera::setTarget() {
    inAction = true;
    if (auto* camera = getComponent<eng::Camera>()) camera->setEnabled(true);
}

void ActionCamera::SetPosition(glm::vec3 position, bool blend) {
    targetPosition = position;
    if (!blend) transform().setPosition(position);
    // Measured from the bullet ridden at this moment, so follow mode can keep the same
    // displacement as the bullet moves on.
    if (eng::GameObject* ride = rideObject_.get()) followOffset_ = position - ride->transform().position();
}

void ActionCamera::SetPositionDistance(glm::vec3 position, bool blend) {
    // With cameraOffset zero, cameraLength 5 and distanceMultiplier 2, the result is 10 units
    // behind the position, against the camera's own view direction.
    const glm::vec3 away = (-transform().forward() + cameraOffset) * cameraLength * distanceMultiplier;
    SetPosition(position + away, blend);
}

void ActionCamera::Update() {
    // The ridden bullet is the last bullet the camera was told to look at.
    if (eng::GameObject* looked = lookAt.get(); looked && looked->getComponent<BulletFlight>()) rideObject_ = looked;
    updateTimeScale();
    updatePlacement();
}

void ActionCamera::updateTimeScale() {
    if (!timeScaleInCharge) return;
    eng::Time& clock = time();
    const bool owned = freshTimeRequest_ || TimeManager::ownsTimeScale(clock);
    freshTimeRequest_ = false;
    if (time().realtimeSinceStartup() - slowTimeStart >= static_cast<double>(slowTimeDuration)) {
        timeScaleTarget = 1.0f;
        timeScaleInCharge = false;
        if (owned) TimeManager::backToNormalTime(clock);
        return;
    }
    if (!owned) {  // a pause or a dialog wrote the time scale: leave it to them
        timeScaleInCharge = false;
        return;
    }
    // At easeRate 4 a 0.016 s frame closes 0.064 of the gap, and the cap at 1 stops a long frame
    // from overshooting.
    const float blend = std::min(1.0f, easeRate * clock.unscaledDeltaTime());
    const float scale = clock.timeScale();
    TimeManager::claimTimeScale(clock, scale + (timeScaleTarget - scale) * blend);
}

void ActionCamera::updatePlacement() {
    if (!inAction) return;
    eng::Time& clock = time();
    if (clock.realtimeSinceStartup() - actionStart >= static_cast<double>(actionDuration)) {
        inAction = false;
        detected = false;
        hitTarget = false;
        if (auto* camera = getComponent<eng::Camera>()) camera->setEnabled(false);
        return;
    }
    eng::Transform& node = transform();
    // After a hit the target position is no longer refreshed, so the camera settles to watch the
    // impact.
    if (eng::GameObject* ride = rideObject_.get(); followMode && ride && !hitTarget)
        targetPosition = ride->transform().position() + followOffset_;
    const float blend = std::min(1.0f, easeRate * clock.unscaledDeltaTime());
    node.setPosition(node.position() + (targetPosition - node.position()) * blend);
    if (eng::GameObject* looked = lookAt.get()) {
        // Two equal positions give no direction to look in, so the rotation is then kept.
        if (looked->transform().position() != node.position()) node.lookAt(looked->transform().position());
    } else if (lookAtPosition != node.position()) {
        node.lookAt(lookAtPosition);
    }
}
