/*
 * Makes tweens, ends them on request and steps them once per frame. Every maker call appends a
 * shared Tween to one list and returns a reference, so the caller can chain settings. Ending a
 * tween here only sets its flag; the entry leaves the list at the end of afterUpdate, so callbacks
 * may start or cancel tweens while the list is being walked.
 */
#include "engine/tween/TweenService.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace eng {

TweenService::TweenService(Engine& engine)
    : engine_(engine), lastGameTime_(engine.time().time()), madeInFrame_(engine.time().frameCount()) {}

Tween& TweenService::make(Tween::Property property, Component& target, float seconds) {
    // Shared ownership gives TweenHandle something to refer to weakly, and keeps the Tween's
    // address fixed when the vector grows.
    tweens_.push_back(std::make_shared<Tween>(nextId_++, property, target, seconds));
    return *tweens_.back();
}

Tween& TweenService::moveTo(Transform& target, glm::vec3 worldPoint, float seconds) {
    Tween& t = make(Tween::Property::Position, target, seconds);
    t.setEnd(worldPoint);
    return t;
}

Tween& TweenService::moveLocalTo(Transform& target, glm::vec3 localPoint, float seconds) {
    Tween& t = make(Tween::Property::LocalPosition, target, seconds);
    t.setEnd(localPoint);
    return t;
}

Tween& TweenService::rotateTo(Transform& target, glm::quat worldRotation, float seconds) {
    Tween& t = make(Tween::Property::Rotation, target, seconds);
    // A rotation needs a unit quaternion, so callers may pass one that has drifted in length.
    t.setEnd(glm::normalize(worldRotation));
    return t;
}

Tween& TweenService::rotateLocalTo(Transform& target, glm::quat localRotation, float seconds) {
    Tween& t = make(Tween::Property::LocalRotation, target, seconds);
    t.setEnd(glm::normalize(localRotation));
    return t;
}

Tween& TweenService::lookAt(Transform& target, glm::vec3 worldPoint, float seconds) {
    Tween& t = make(Tween::Property::LookAt, target, seconds);
    t.setEnd(worldPoint);
    return t;
}

Tween& TweenService::fadeTo(Image& target, float alpha, float seconds) {
    Tween& t = make(Tween::Property::ImageAlpha, target, seconds);
    t.setEnd(alpha);
    return t;
}

Tween& TweenService::fadeTo(CanvasGroup& target, float alpha, float seconds) {
    Tween& t = make(Tween::Property::GroupAlpha, target, seconds);
    t.setEnd(alpha);
    return t;
}

template <class Match>
int TweenService::cancelWhere(Match match) {
    int count = 0;
    for (auto& t : tweens_) {
        if (!t->ended() && match(*t)) {
            // Marked, not erased: a completion callback can get here from inside afterUpdate's
            // loop, where erasing would shift the entries under its index.
            t->ended_ = true;
            ++count;
        }
    }
    return count;
}

int TweenService::cancelAll(const GameObject& object) {
    return cancelWhere([&](const Tween& t) { return t.targets(object); });
}

int TweenService::cancelAll(const Component& component) {
    return cancelWhere([&](const Tween& t) { return t.targets(component); });
}

bool TweenService::cancel(Tween::Id id) {
    return cancelWhere([&](const Tween& t) { return t.id() == id; }) > 0;
}

bool TweenService::isRunning(Tween::Id id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) { return t->id() == id && !t->ended(); });
}

std::size_t TweenService::runningCount() const {
    // The list's size would be too high, as ended tweens stay in it until the next afterUpdate.
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->ended(); }));
}

void TweenService::afterUpdate() {
    const Time& time = engine_.time();
    const double now = time.time();
    // Made earlier in this frame (by the call that made the first tween): this frame's game
    // time is owed all the same, as it would be had the service been there from the start.
    const bool madeThisFrame = madeInFrame_ == time.frameCount();
    // Cleared so that only the first call can count as the frame of making.
    madeInFrame_ = -1;
    // If the clock reads 10.00 both at construction and here, the difference is 0, so the frame's
    // delta (say 0.02) is used instead.
    const double dt = madeThisFrame ? static_cast<double>(time.deltaTime()) : now - lastGameTime_;
    lastGameTime_ = now;
    // Index access: a completion callback may start or cancel tweens. Tweens it starts wait
    // for the next frame.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Looked up anew each round, since a callback's new tween may reallocate the vector; the
        // reference is to the Tween, not to its slot.
        Tween& t = *tweens_[i];
        if (!t.ended_) t.advance(dt);
    }
    // Erasing keeps the order of the rest, which the last-made-writes-last rule depends on.
    std::erase_if(tweens_, [](const auto& t) { return t->ended_; });
}

}  // namespace eng
