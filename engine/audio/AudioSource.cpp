/*
 * Keeps the playback clock of one source: a main clip plus any number of overlapping one-shots.
 * Starting either registers the source with the audio service and records an event; advance then
 * moves both clocks and reports whether anything still plays.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"

namespace eng {

// The playback members are left out and take their in-class defaults, so a copy made mid-clip
// starts silent.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake) {}

AudioService& AudioSource::service() const { return engine().service<AudioService>(); }

bool AudioSource::canPlay(const char* call) {
    if (isActiveAndEnabled()) return true;
    log().write("AudioSource on '" + gameObject().name() + "': " + call +
                " ignored, the source is disabled or its object inactive");
    return false;
}

void AudioSource::Play() {
    if (!clip || !canPlay("Play")) return;
    playing_ = true;
    played_ = 0.0;
    startFrame_ = time().frameCount();
    service().track(*this);
    service().record(*this, AudioEventKind::Play, clip, volume);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!oneShot || !canPlay("PlayOneShot")) return;
    oneShots_.push_back(Voice{oneShot, 0.0, time().frameCount()});
    service().track(*this);
    service().record(*this, AudioEventKind::OneShot, oneShot, volume * volumeScale);
}

void AudioSource::Stop() {
    // A silent source returns early, so disabling it records no Stop event.
    if (!playing_ && oneShots_.empty()) return;
    playing_ = false;
    played_ = 0.0;
    oneShots_.clear();
    // The service exists whenever something played; at teardown it may be the only user left.
    if (auto* s = engine().findService<AudioService>()) s->record(*this, AudioEventKind::Stop, clip, volume);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

// Pitch counts by size only: at 2 or -2, a 0.5 s frame plays 1 s of sound. A clip that runs out
// here ends without a Stop event.
bool AudioSource::advance(double realSeconds, std::int64_t frame) {
    const double step = realSeconds * std::fabs(static_cast<double>(pitch));
    const double length = clip.length;
    if (playing_ && startFrame_ != frame) {
        played_ += step;
        if (loop) {
            // Keeps the overshoot: length 1.2, position 1.5 becomes 0.3. The length check avoids
            // fmod by zero, which gives NaN.
            if (length > 0.0) played_ = std::fmod(played_, length);
        } else if (played_ >= length) {
            playing_ = false;
            played_ = 0.0;
        }
    }
    // Walks backwards so that erasing a voice shifts only those already handled.
    for (std::size_t i = oneShots_.size(); i-- > 0;) {
        if (oneShots_[i].startFrame == frame) continue;
        oneShots_[i].played += step;
        if (oneShots_[i].played >= oneShots_[i].clip.length)
            oneShots_.erase(oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return playing_ || !oneShots_.empty();
}

}  // namespace eng
