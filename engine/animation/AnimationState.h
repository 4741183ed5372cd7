#pragma once
// One clip of a clip-based animation player, and where its playback stands.
//
// Units: seconds of clip time. `time` runs from 0 to `length`; normalised time is
// time / length (0 for a clip of no length). `speed` scales how fast clip time follows game
// time (1 = as authored, 0 = frozen, negative = backwards). A clip plays from its start in the
// direction of its speed: forwards from 0, backwards from `length`; its "end" is the other
// side (0 for a backwards clip).
//
// What happens at the end of the clip (wrap mode):
//   Once   the clip stops; its time stays at the end (normalised 1) until it is played again,
//          so a check such as "normalised time > 0.9" cannot be skipped by a long frame;
//   Loop   the time wraps to the start and the clip goes on (a wrap is reported only when the
//          time actually passes the end, never on the first step from the start);
//   Clamp  the time holds at the end and the clip keeps playing (holds its last pose).
#include <cstdint>
#include <string>

namespace eng {

enum class WrapMode : std::uint8_t { Once, Loop, Clamp };

// What one step of clip time did.
enum class ClipStep : std::uint8_t {
    Running,  // still inside the clip
    Ended,    // a Once clip reached its end and stopped
    Wrapped,  // a Loop clip went past its end and started over
    AtEnd,    // a Clamp clip is holding at its end
};

class AnimationState {
public:
    AnimationState() = default;
    AnimationState(std::string clipName, float lengthSeconds, WrapMode wrap = WrapMode::Once)
        : name(std::move(clipName)), length(lengthSeconds), wrapMode(wrap) {}

    std::string name;
    float length = 1.0f;  // seconds
    WrapMode wrapMode = WrapMode::Once;
    float speed = 1.0f;
    float time = 0.0f;  // seconds into the clip

    float normalizedTime() const { return length > 0.0f ? time / length : 0.0f; }
    void setNormalizedTime(float t) { time = t * length; }

    bool playing() const { return playing_; }
    // Blend weight 0..1; during a cross-fade it moves linearly over the fade, in game time.
    float weight() const { return weight_; }
    bool fading() const { return fading_; }

    // ---- used by the player ----
    void start(float weight);  // from its start (see startTime) unless already playing
    float startTime() const;   // 0, or `length` when the speed is negative
    void stop();               // stops and rewinds
    void stopAtEnd();          // a Once clip that finished: stops, time stays at the end
    void fadeTo(float target, float seconds);
    // Advances clip time by `gameSeconds` × speed and applies the wrap mode.
    ClipStep advance(float gameSeconds);
    // Advances the fade; true when a fade finished in this step.
    bool advanceFade(float gameSeconds);
    float fadeTarget() const { return fadeTo_; }

private:
    bool playing_ = false;
    bool fading_ = false;
    float weight_ = 0.0f;
    float fadeFrom_ = 0.0f;
    float fadeTo_ = 0.0f;
    float fadeLength_ = 0.0f;
    float fadeElapsed_ = 0.0f;
};

}  // namespace eng
