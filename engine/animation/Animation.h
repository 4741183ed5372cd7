#pragma once
// A clip-based animation player: named clips, one default clip, play / cross-fade / queue.
//
// Clip time advances in Update with game time (Time::deltaTime × the clip's speed), so it
// slows with the time scale and stops while the player or its object is inactive.
//
//   call                   effect
//   Play(name)             stops every other clip (rewinding it) and clears the queue; the
//                          clip plays at weight 1, from the start unless it was playing
//   Play()                 the same for the default clip
//   CrossFade(name, s)     clears the queue; the clip fades in (from the start unless it was
//                          playing) while every other playing clip fades out, linearly over
//                          s seconds of game time; a clip that has faded out stops and rewinds
//   PlayQueued(name)       plays at once when nothing plays; otherwise waits until the clip
//                          started last reaches its end (a Once clip ends, a Loop clip wraps,
//                          a Clamp clip arrives at its end); that clip then stops and the
//                          queued one plays as with Play. Queued clips play in call order.
//   Stop() / Stop(name)    stops and rewinds every clip / that clip; Stop() clears the queue
//
// A name that is not a clip of this player is reported in the log and changes nothing.
// On Start, the default clip plays when `playAutomatically` is set and nothing plays yet.
// Headless, every object counts as on screen; `animateOffscreen` is kept for the front end,
// which skips animating a player whose object is not seen unless it is set.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/core/Component.h"

namespace eng {

class Animation : public Component {
public:
    bool playAutomatically = true;
    bool animateOffscreen = false;

    // Adds a clip (or replaces the one of the same name). Pointers from `state` stay valid
    // until the next `addClip`.
    AnimationState& addClip(std::string name, float lengthSeconds, WrapMode wrap = WrapMode::Once);
    AnimationState* state(std::string_view name);
    const AnimationState* state(std::string_view name) const;
    const std::vector<AnimationState>& states() const { return clips_; }

    // The default clip, by name ("" when none). Naming an unknown clip is reported and ignored.
    const std::string& defaultClipName() const { return defaultClip_; }
    void setDefaultClip(const std::string& name);

    void Play();
    void Play(const std::string& name);
    void CrossFade(const std::string& name, float fadeSeconds = 0.3f);
    void PlayQueued(const std::string& name);
    void Stop();
    void Stop(const std::string& name);

    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;
    std::size_t queuedCount() const { return queue_.size(); }

    void Start() override;
    void Update() override;

private:
    friend void registerAnimationKinds();

    std::optional<std::size_t> indexOf(std::string_view name) const;
    std::optional<std::size_t> findOrReport(std::string_view name, std::string_view call);
    void playIndex(std::size_t index);
    void advance(float gameSeconds);

    std::vector<AnimationState> clips_;
    std::string defaultClip_;
    std::vector<std::size_t> queue_;
    std::optional<std::size_t> current_;  // the clip started last
};

}  // namespace eng
