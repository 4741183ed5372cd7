/*
 * Steps one clip's time and its blend weight, each on its own: advance moves the time and applies
 * the wrap mode, advanceFade moves the weight. Neither looks at playing_ or changes it, so after
 * advance returns Ended the clip still counts as playing until its caller stops it.
 */
#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace eng {

void AnimationState::start(float weight) {
    if (!playing_) time = startTime();
    playing_ = true;
    fading_ = false;
    weight_ = weight;
}

void AnimationState::stop() {
    playing_ = false;
    fading_ = false;
    weight_ = 0.0f;
    time = 0.0f;
}

// stop() rewinds to 0, so the reached time is saved around it.
void AnimationState::stopAtEnd() {
    const float keep = time;
    stop();
    time = keep;
}

// Fades from the present weight, so a fade that interrupts another continues without a jump.
void AnimationState::fadeTo(float target, float seconds) {
    fadeFrom_ = weight_;
    fadeTo_ = target;
    fadeLength_ = seconds;
    fadeElapsed_ = 0.0f;
    fading_ = true;
}

float AnimationState::startTime() const { return speed < 0.0f ? std::max(length, 0.0f) : 0.0f; }

ClipStep AnimationState::advance(float gameSeconds) {
    time += gameSeconds * speed;
    // Forwards the clip runs over [0, length); backwards over (0, length], so a backwards clip
    // standing at its start (the end of the clip) is inside it, not past it.
    const bool inside = speed < 0.0f ? time > 0.0f && time <= length : time >= 0.0f && time < length;
    if (inside) return ClipStep::Running;
    switch (wrapMode) {
        case WrapMode::Loop:
            // fmod keeps the sign: length 2, time -0.2 stays -0.2, then becomes 1.8.
            time = length > 0.0f ? std::fmod(time, length) : 0.0f;
            if (time < 0.0f) time += length;
            if (speed < 0.0f && time == 0.0f) time = length;  // landed exactly on the seam
            return ClipStep::Wrapped;
        case WrapMode::Clamp: time = std::clamp(time, 0.0f, std::max(length, 0.0f)); return ClipStep::AtEnd;
        case WrapMode::Once: break;
    }
    time = std::clamp(time, 0.0f, std::max(length, 0.0f));
    return ClipStep::Ended;
}

bool AnimationState::advanceFade(float gameSeconds) {
    if (!fading_) return false;
    fadeElapsed_ += gameSeconds;
    // A fade of zero seconds skips the division and completes on its first step.
    const float k = fadeLength_ > 0.0f ? std::min(fadeElapsed_ / fadeLength_, 1.0f) : 1.0f;
    weight_ = fadeFrom_ + (fadeTo_ - fadeFrom_) * k;
    if (k < 1.0f) return false;
    fading_ = false;
    return true;
}

}  // namespace eng
