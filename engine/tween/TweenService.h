#pragma once
// The tween library: properties of scene nodes and interface elements moving toward a value
// over a time, on game time.
//
//   auto& tweens = engine.service<eng::TweenService>();
//   tweens.fadeTo(group, 1.0f, 1.0f).setDelay(1.2f).onComplete(*this, [this] { showButtons(); });
//   eng::TweenHandle pulse = tweens.fadeTo(bloodImage, 0.5f, 0.75f).setPingPong();
//   tweens.cancelAll(bloodImage.gameObject());  // `pulse` reads empty from now on
//
// Clock: tweens advance once per frame, after the frame handlers (afterUpdate), by the game
// time that passed since the last frame (in double precision, so durations end on the frame
// game time reaches them), so they slow with the time scale and stand still at 0 (a tween of
// length 0 still completes at once). A tween made before that point of a frame already
// advances in that frame; one made later (in a routine, a
// late handler, a completion callback) first advances in the next frame. This holds also for
// the first tween of a run, whose call makes the service mid-frame. Tweens keep running
// while their target's object is inactive. A tween whose target is removed ends quietly.
// Several tweens may drive the same property; each frame the one made last writes last.
// Durations and delays are game seconds; negative ones count as 0.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace eng {

class CanvasGroup;
class Image;
class Transform;

class TweenService final : public EngineService {
public:
    explicit TweenService(Engine& engine);

    Tween& moveTo(Transform& target, glm::vec3 worldPoint, float seconds);
    Tween& moveLocalTo(Transform& target, glm::vec3 localPoint, float seconds);
    Tween& rotateTo(Transform& target, glm::quat worldRotation, float seconds);
    Tween& rotateLocalTo(Transform& target, glm::quat localRotation, float seconds);
    // Turns the node so its forward axis points at `worldPoint` (as seen from where the node
    // is when the turn starts).
    Tween& lookAt(Transform& target, glm::vec3 worldPoint, float seconds);
    Tween& fadeTo(Image& target, float alpha, float seconds);
    Tween& fadeTo(CanvasGroup& target, float alpha, float seconds);

    // Cancelling leaves the target at its current value and runs no completion callback.
    // Returns how many tweens were cancelled.
    int cancelAll(const GameObject& object);    // tweens of any component of the object
    int cancelAll(const Component& component);  // tweens of that component only
    bool cancel(Tween::Id id);

    bool isRunning(Tween::Id id) const;
    std::size_t runningCount() const;

    void afterUpdate() override;
    int order() const override { return kServiceOrderTween; }

private:
    Tween& make(Tween::Property property, Component& target, float seconds);
    template <class Match>
    int cancelWhere(Match match);

    Engine& engine_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    Tween::Id nextId_ = 1;
    double lastGameTime_;  // game time at the last step: tweens advance by the exact difference
    std::int64_t madeInFrame_;
};

}  // namespace eng
