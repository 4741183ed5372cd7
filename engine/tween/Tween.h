#pragma once
// One running tween: a property of one target moving from its value at the tween's start to
// an end value over a duration of game seconds.
//
// Made by TweenService (moveTo, lookAt, fadeTo, ...), which owns it; configure it in the same
// statement (`tweens.fadeTo(image, 0, 1).setDelay(1.2f)`) and keep a TweenHandle (or `id()`)
// to ask about it later, since the reference goes stale when the tween ends.
//
// The completion callback has an owner, the component it serves: once the owner is removed
// the callback is dropped (the tween itself runs on), as the owner's routines stop.
//
// Timeline: the delay runs first; then the start value is read from the target and the tween
// advances through its duration. Time left over in the frame the delay ends counts toward
// the duration. A tween without a loop reaches its end value exactly, then its completion
// callback runs once. A ping-pong tween runs start -> end -> start ... until cancelled, and
// never completes. A tween of zero length jumps to its end value at its first step and
// completes (also when set to ping-pong).
#include <cstdint>
#include <functional>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace eng {

class Component;
class GameObject;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Id = std::uint64_t;
    enum class Property { Position, LocalPosition, Rotation, LocalRotation, LookAt, ImageAlpha, GroupAlpha };

    Tween(Id id, Property property, Component& target, float durationSeconds);

    Id id() const { return id_; }
    Property property() const { return property_; }

    Tween& setDelay(float gameSeconds);
    Tween& setEase(Ease ease);
    Tween& setPingPong();  // endless back and forth
    // Runs once when the tween completes, while `owner` is still there.
    Tween& onComplete(Component& owner, std::function<void()> callback);
    // Ends the tween where it stands; no completion callback.
    void cancel() { ended_ = true; }

    // End values, set by the service when it makes the tween.
    void setEnd(glm::vec3 point) { endPoint_ = point; }
    void setEnd(glm::quat rotation) { endRotation_ = rotation; }
    void setEnd(float alpha) { endAlpha_ = alpha; }

    // Moves the tween on by `dt` game seconds. True when it has ended: completed, or its
    // target is gone (quietly: no callback).
    bool advance(double dt);
    bool targets(const GameObject& object) const;
    bool targets(const Component& component) const;

    // Completed, cancelled or its target gone (from the moment it goes): the service drops it
    // at its next pass.
    bool ended() const { return ended_ || !target_; }

private:
    friend class TweenService;
    void captureStart(Component& target);
    void applyAt(Component& target, float share);
    float progress() const;

    Id id_;
    Property property_;
    Ref<Component> target_;
    Ref<GameObject> object_;
    double duration_;
    double delayLeft_ = 0.0;
    double elapsed_ = 0.0;
    Ease ease_ = Ease::Linear;
    bool pingPong_ = false;
    bool started_ = false;
    bool ended_ = false;
    Ref<Component> completionOwner_;
    std::function<void()> onComplete_;

    glm::vec3 startPoint_{0.0f}, endPoint_{0.0f};
    glm::quat startRotation_{1, 0, 0, 0}, endRotation_{1, 0, 0, 0};
    float startAlpha_ = 0.0f, endAlpha_ = 0.0f;
};

}  // namespace eng
