/*
 * Plays named clips by keeping one state per clip in a vector and referring to them by index, both
 * for the clip started last and for the queue. Public calls look the name up first and leave
 * everything alone when it is unknown. Immediate plays end in playIndex, while cross-fades only
 * set fade targets that advance then carries out. Once per update, advance moves the playing clips
 * on, stops those that ended or faded out, and then starts at most one queued clip.
 */
#include "engine/animation/Animation.h"

#include "engine/core/Engine.h"

namespace eng {

// Replacing in place keeps the clip's index, so the indices held in queue_ and current_ still
// point at the right slot. The new state takes over nothing from the old one.
AnimationState& Animation::addClip(std::string name, float lengthSeconds, WrapMode wrap) {
    if (auto i = indexOf(name)) {
        clips_[*i] = AnimationState(std::move(name), lengthSeconds, wrap);
        return clips_[*i];
    }
    clips_.emplace_back(std::move(name), lengthSeconds, wrap);
    return clips_.back();
}

std::optional<std::size_t> Animation::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i].name == name) return i;
    }
    return std::nullopt;
}

AnimationState* Animation::state(std::string_view name) {
    auto i = indexOf(name);
    return i ? &clips_[*i] : nullptr;
}

const AnimationState* Animation::state(std::string_view name) const {
    auto i = indexOf(name);
    return i ? &clips_[*i] : nullptr;
}

std::optional<std::size_t> Animation::findOrReport(std::string_view name, std::string_view call) {
    auto i = indexOf(name);
    if (!i) {
        log().error("Animation on '" + gameObject().name() + "': " + std::string(call) + " names no clip '" +
                    std::string(name) + "'");
    }
    return i;
}

void Animation::setDefaultClip(const std::string& name) {
    if (findOrReport(name, "default clip")) defaultClip_ = name;
}

// The target is left out of the stops, so a clip that is already playing is not rewound here. The
// index must be valid.
void Animation::playIndex(std::size_t index) {
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (i != index) clips_[i].stop();
    }
    clips_[index].start(1.0f);
    current_ = index;
}

void Animation::Play() {
    if (defaultClip_.empty()) return;
    Play(defaultClip_);
}

void Animation::Play(const std::string& name) {
    auto i = findOrReport(name, "Play");
    if (!i) return;
    queue_.clear();
    playIndex(*i);
}

void Animation::CrossFade(const std::string& name, float fadeSeconds) {
    auto target = findOrReport(name, "CrossFade");
    if (!target) return;
    queue_.clear();
    if (fadeSeconds <= 0.0f) {
        playIndex(*target);
        return;
    }
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (i != *target && clips_[i].playing()) clips_[i].fadeTo(0.0f, fadeSeconds);
    }
    AnimationState& in = clips_[*target];
    // Only a clip that is not playing starts at weight 0. One still fading out skips this and is
    // simply sent back towards 1.
    if (!in.playing()) in.start(0.0f);
    in.fadeTo(1.0f, fadeSeconds);
    current_ = *target;
}

void Animation::PlayQueued(const std::string& name) {
    auto i = findOrReport(name, "PlayQueued");
    if (!i) return;
    // The clip started last has already ended (others may still be fading out): play now.
    if (!isPlaying() || !current_ || !clips_[*current_].playing()) {
        playIndex(*i);
        return;
    }
    queue_.push_back(*i);
}

void Animation::Stop() {
    for (auto& clip : clips_) clip.stop();
    queue_.clear();
    current_.reset();
}

// The queue and current_ stay as they are, so stopping the clip started last lets the next advance
// start the first queued one.
void Animation::Stop(const std::string& name) {
    if (auto i = findOrReport(name, "Stop")) clips_[*i].stop();
}

bool Animation::isPlaying() const {
    for (const auto& clip : clips_) {
        if (clip.playing()) return true;
    }
    return false;
}

bool Animation::isPlaying(std::string_view name) const {
    const AnimationState* s = state(name);
    return s && s->playing();
}

void Animation::Start() {
    // Something may already have been played from another component's Awake; leave it.
    if (playAutomatically && !isPlaying()) Play();
}

void Animation::Update() { advance(time().deltaTime()); }

void Animation::advance(float gameSeconds) {
    bool currentReachedEnd = false;
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        AnimationState& clip = clips_[i];
        if (!clip.playing()) continue;
        const ClipStep step = clip.advance(gameSeconds);
        // A loop that wraps counts as reaching the end too, though it goes on playing; otherwise a
        // clip queued behind a loop would wait forever.
        if (step != ClipStep::Running && current_ == i) currentReachedEnd = true;
        if (step == ClipStep::Ended) {
            clip.stopAtEnd();
            continue;
        }
        // A finished fade stops the clip only if it was heading for 0; a fade in leaves it
        // running.
        if (clip.advanceFade(gameSeconds) && clip.fadeTarget() <= 0.0f) clip.stop();
    }
    // The clip started last also counts as done when it was stopped by name or has faded out.
    const bool currentDone = currentReachedEnd || !current_ || !clips_[*current_].playing();
    if (queue_.empty() || !(currentDone || !isPlaying())) return;
    const std::size_t next = queue_.front();
    queue_.erase(queue_.begin());
    // The queued clip may be the one that just played. playIndex does not stop its own target, so
    // without this a loop queued behind itself would carry on instead of starting afresh. With
    // current 1 and queue [2, 0], clip 1 stops, clip 2 starts and [0] remains.
    if (current_) clips_[*current_].stop();
    playIndex(next);
}

}  // namespace eng
