#pragma once
// The audio layer beside the frame loop: the global pause and volume, the record of what
// was asked to play, and playback time of the sources that play.
//
// Reached through `engine.service<AudioService>()`. At each frame start (before any frame
// handler) the sources that play advance by the frame's real length unless paused, so a
// clip started in one frame has played one frame's length at the start of the next.
// The record keeps at most `setRecordCapacity` events (default 10000), oldest dropped first.
#include <cstddef>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioEvent.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Engine.h"

namespace eng {

class AudioListener;

class AudioService final : public EngineService {
public:
    explicit AudioService(Engine& engine) : engine_(engine) {}

    // The global pause: every source holds where it is; new plays start held.
    bool paused() const { return paused_; }
    void setPaused(bool paused);
    // The listener volume over all sound, 0..1 (default 1).
    float volume() const { return volume_; }
    void setVolume(float volume);
    // The first enabled listener of the running scene, or nullptr.
    AudioListener* listener() const;

    const std::deque<AudioEvent>& events() const { return events_; }
    std::size_t count(AudioEventKind kind, std::string_view clipName = {}) const;
    void clearEvents() { events_.clear(); }
    void setRecordCapacity(std::size_t events) { capacity_ = events; }

    // Real sound output (owned); nullptr for none.
    void setOutput(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }

    void frameStart() override;
    int order() const override { return kServiceOrderAudio; }

    // ---- used by AudioSource ----
    void record(AudioSource& source, AudioEventKind kind, const AudioClip& clip, float volume);
    void track(AudioSource& source);

private:
    Engine& engine_;
    bool paused_ = false;
    float volume_ = 1.0f;
    std::size_t capacity_ = 10000;
    std::deque<AudioEvent> events_;
    std::vector<Ref<AudioSource>> playing_;
    std::unique_ptr<AudioOutput> output_;
};

}  // namespace eng
