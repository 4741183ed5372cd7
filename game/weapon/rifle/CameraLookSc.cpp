/*
 * Switches between turning the rifle model and viewing one of its parts, with the rotate flag
 * deciding which. While it is set, Update and LateUpdate each add a share of the turn. A part
 * button clears it and only relocates two marker transforms, which LateUpdate then chases with the
 * camera. Back sets it again and sends the camera home with tweens.
 */
#include "game/weapon/rifle/CameraLookSc.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenService.h"

void CameraLookSc::Start() {
    speed = 1.0f;
    rotate = true;
}

void CameraLookSc::Update() {
    // Truncation goes toward zero, so a swipe of 0.9 neither turns the model nor changes
    // direction. A swipe of 2.7 becomes 2 and gives 10 + 20 = 30 degrees per second for that
    // frame.
    horizontalValue = static_cast<int>(std::trunc(engine().service<eng::Input>().axis("Mouse X")));
    if (horizontalValue > 0) speed = 1.0f;
    if (horizontalValue < 0) speed = -1.0f;
    if (rotate) turnGun(speed * 10.0f);
}

void CameraLookSc::LateUpdate() {
    if (rotate) {
        turnGun(static_cast<float>(horizontalValue) * 10.0f);
        return;
    }
    if (const eng::Transform* goal = targetPos.get()) {
        // The clamp matters for frames longer than 0.5 s, which would otherwise carry the camera
        // past the goal.
        const float share = std::clamp(2.0f * time().deltaTime(), 0.0f, 1.0f);
        transform().setPosition(glm::mix(transform().position(), goal->position(), share));
    }
    if (const eng::Transform* point = targetLook.get()) {
        // Only the newest turn shows (the tween made last writes last): drop the one before.
        auto& tweens = engine().service<eng::TweenService>();
        if (look_ != 0) tweens.cancel(look_);
        look_ = tweens.lookAt(transform(), point->position(), 2.0f).id();
    }
}

void CameraLookSc::turnGun(float degreesPerSecond) {
    if (eng::GameObject* model = gun.get()) {
        model->transform().rotate({0.0f, -degreesPerSecond * time().deltaTime(), 0.0f});
    }
}

void CameraLookSc::lookAtPart(const eng::Ref<eng::Transform>& anchor, const eng::Ref<eng::Transform>& lookPoint) {
    rotate = false;
    if (targetPos && anchor) targetPos->setPosition(anchor->position());
    if (targetLook && lookPoint) targetLook->setPosition(lookPoint->position());
}

void CameraLookSc::ButtFun() { lookAtPart(backBut, backbuLook); }
void CameraLookSc::bodyFun() { lookAtPart(body, bodyLook); }
void CameraLookSc::MagFun() { lookAtPart(mag, magLook); }
void CameraLookSc::scopeFun() { lookAtPart(scope, scopeLook); }
void CameraLookSc::MuzzleFun() { lookAtPart(muzzle, muzzleLook); }

void CameraLookSc::Back() {
    rotate = true;
    auto& tweens = engine().service<eng::TweenService>();
    if (look_ != 0) tweens.cancel(look_);
    // Zero means no look turn is pending, so the next part view starts one without cancelling
    // anything.
    look_ = 0;
    tweens.moveTo(transform(), {0.0f, 0.0f, -2.0f}, 2.0f);
    tweens.rotateTo(transform(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 2.0f);
}
