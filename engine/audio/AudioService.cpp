/*
 * Keeps a bounded log of sound requests and a list of the sources whose playback has to move on. A
 * source that starts a sound calls track and then record, which passes the event to the output, if
 * there is one, before storing it. frameStart advances the tracked sources and drops those that
 * are gone or have nothing left to play.
 */
#include "engine/audio/AudioService.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace eng {

void AudioService::setPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    if (output_) output_->onPause(paused);
}

void AudioService::setVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

AudioListener* AudioService::listener() const { return engine_.findObjectOfType<AudioListener>(); }

std::size_t AudioService::count(AudioEventKind kind, std::string_view clipName) const {
    return static_cast<std::size_t>(std::count_if(events_.begin(), events_.end(), [&](const AudioEvent& e) {
        return e.kind == kind && (clipName.empty() || e.clip.name == clipName);
    }));
}

void AudioService::record(AudioSource& source, AudioEventKind kind, const AudioClip& clip, float volume) {
    AudioEvent e;
    e.time = engine_.time().time();
    e.realTime = engine_.time().unscaledTime();
    e.object = source.gameObject().name();
    e.clip = clip;
    e.volume = volume;
    e.kind = kind;
    e.source = &source;
    if (output_) output_->onEvent(e);
    // Capacity 0 turns off storing, not output. It must return here, since the loop below would
    // otherwise go on popping an empty deque.
    if (capacity_ == 0) return;
    while (events_.size() >= capacity_) events_.pop_front();
    events_.push_back(std::move(e));
}

void AudioService::track(AudioSource& source) {
    // A source listed twice would be advanced twice per frame and end in half the time.
    for (const auto& ref : playing_) {
        if (ref == &source) return;
    }
    playing_.emplace_back(&source);
}

void AudioService::frameStart() {
    if (paused_) return;
    const double dt = engine_.time().unscaledDeltaTime();
    const std::int64_t frame = engine_.time().frameCount();
    // What started this frame (from a service that ran earlier) first plays on in the next.
    std::erase_if(playing_, [dt, frame](const Ref<AudioSource>& ref) {
        AudioSource* s = ref.get();
        return !s || !s->advance(dt, frame);
    });
}

}  // namespace eng
