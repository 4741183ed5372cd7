/*
 * Steps a single property of a component from a start value to an end value. Each advance() uses
 * up the delay, captures the start once, turns elapsed time into an eased share and writes the
 * blended value to the target. The property chosen at construction decides which start and end
 * pair is used and which type the target is cast to, so it must match the component's real type.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace eng {

namespace {
// Frame lengths add up with rounding error; a tween this close to its end has arrived.
constexpr double kArrived = 1e-6;
}  // namespace

// A zero, negative or NaN duration fails the comparison and becomes 0, which advance() treats as
// an immediate finish.
Tween::Tween(Id id, Property property, Component& target, float durationSeconds)
    : id_(id),
      property_(property),
      target_(&target),
      object_(&target.gameObject()),
      duration_(durationSeconds > 0.0f ? durationSeconds : 0.0) {}

Tween& Tween::setDelay(float gameSeconds) {
    delayLeft_ = gameSeconds > 0.0f ? gameSeconds : 0.0;
    return *this;
}

Tween& Tween::setEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::setPingPong() {
    pingPong_ = true;
    return *this;
}

Tween& Tween::onComplete(Component& owner, std::function<void()> callback) {
    completionOwner_ = &owner;
    onComplete_ = std::move(callback);
    return *this;
}

bool Tween::targets(const GameObject& object) const { return object_.get() == &object; }
bool Tween::targets(const Component& component) const { return target_.get() == &component; }

// Ping-pong counts whole legs and mirrors the odd ones: with a duration of 2 and 2.5 elapsed, legs
// is 1.25, so leg 1 is a return and the result is 0.75. Divides by the duration, so advance() must
// not call it when that is 0.
float Tween::progress() const {
    if (!pingPong_) return static_cast<float>(std::min(elapsed_ / duration_, 1.0));
    const double legs = elapsed_ / duration_;
    const double leg = std::floor(legs);
    const double share = legs - leg;
    return static_cast<float>(std::fmod(leg, 2.0) == 0.0 ? share : 1.0 - share);
}

bool Tween::advance(double dt) {
    Component* target = target_.get();
    if (!target) {
        ended_ = true;
        return true;
    }
    double step = dt;
    if (delayLeft_ > 0.0) {
        delayLeft_ -= step;
        if (delayLeft_ > kArrived) return false;
        // The overshoot becomes tween time: 0.05 of delay left and a step of 0.08 leave -0.03, so
        // 0.03 counts toward the duration.
        step = -delayLeft_;
        delayLeft_ = 0.0;
    }
    if (!started_) {
        // Read only now, so whatever moved the target during the delay is part of the start value.
        captureStart(*target);
        started_ = true;
    }
    elapsed_ += step;
    const bool done = duration_ == 0.0 || (!pingPong_ && elapsed_ >= duration_ - kArrived);
    // A finished tween passes 1 directly, which avoids both the division by a zero duration and a
    // share just short of the end.
    applyAt(*target, done ? 1.0f : applyEase(ease_, progress()));
    if (done) {
        ended_ = true;  // before the callback, which may ask whether it still runs
        if (onComplete_ && completionOwner_) onComplete_();
    }
    return done;
}

void Tween::captureStart(Component& target) {
    switch (property_) {
        case Property::Position: startPoint_ = static_cast<Transform&>(target).position(); break;
        case Property::LocalPosition: startPoint_ = static_cast<Transform&>(target).localPosition(); break;
        case Property::Rotation: startRotation_ = static_cast<Transform&>(target).rotation(); break;
        case Property::LocalRotation: startRotation_ = static_cast<Transform&>(target).localRotation(); break;
        case Property::LookAt: {
            // The turn's end is fixed when it starts: toward the point as seen from here.
            auto& t = static_cast<Transform&>(target);
            startRotation_ = t.rotation();
            const glm::vec3 toPoint = endPoint_ - t.position();
            // A target already at the point has no direction to face, so it keeps its rotation.
            endRotation_ = glm::dot(toPoint, toPoint) > 0.0f ? lookRotation(toPoint) : startRotation_;
            break;
        }
        case Property::ImageAlpha: startAlpha_ = static_cast<Image&>(target).alpha(); break;
        case Property::GroupAlpha: startAlpha_ = static_cast<CanvasGroup&>(target).alpha; break;
    }
}

// Blends all three kinds though one is written; the unused pairs keep their harmless defaults.
// LookAt can share Rotation's case because captureStart() has turned its point into endRotation_.
void Tween::applyAt(Component& target, float share) {
    const glm::vec3 point = glm::mix(startPoint_, endPoint_, share);
    const glm::quat rotation = glm::slerp(startRotation_, endRotation_, share);
    const float alpha = startAlpha_ + (endAlpha_ - startAlpha_) * share;
    switch (property_) {
        case Property::Position: static_cast<Transform&>(target).setPosition(point); break;
        case Property::LocalPosition: static_cast<Transform&>(target).setLocalPosition(point); break;
        case Property::Rotation:
        case Property::LookAt: static_cast<Transform&>(target).setRotation(rotation); break;
        case Property::LocalRotation: static_cast<Transform&>(target).setLocalRotation(rotation); break;
        case Property::ImageAlpha: static_cast<Image&>(target).setAlpha(alpha); break;
        case Property::GroupAlpha: static_cast<CanvasGroup&>(target).alpha = alpha; break;
    }
}

}  // namespace eng
