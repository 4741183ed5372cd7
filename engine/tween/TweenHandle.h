#pragma once
// A small handle to one tween that reads empty once the tween has ended (completed,
// cancelled, or its target gone), so code can keep it and ask later without a stale reference:
//
//   eng::TweenHandle fade = tweens.fadeTo(image, 0.0f, 1.0f).setDelay(0.5f);
//   ...
//   if (fade) fade.cancel();
#include <memory>

#include "engine/tween/Tween.h"

namespace eng {

class TweenHandle {
public:
    TweenHandle() = default;
    // From the tween a TweenService call just made (implicit, so the call can be assigned).
    TweenHandle(Tween& tween) : tween_(tween.weak_from_this()) {}

    // The tween while it runs, else nullptr.
    Tween* get() const {
        const auto locked = tween_.lock();
        return locked && !locked->ended() ? locked.get() : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    Tween* operator->() const { return get(); }
    // Ends the tween where it stands, without its completion; nothing when it has ended.
    void cancel() const {
        if (Tween* t = get()) t->cancel();
    }
    void reset() { tween_.reset(); }

private:
    std::weak_ptr<Tween> tween_;
};

}  // namespace eng
