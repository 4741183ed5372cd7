#pragma once
// A sound emitter on a scene object.
//
// `Play` starts `clip` from the beginning (restarting it if it plays); `PlayOneShot` layers a
// clip over whatever plays, at `volume` × the given scale, and leaves `clip` and `isPlaying`
// alone; `Stop` ends the clip and the source's one-shots. A source that is disabled or on an
// inactive object does not play (logged), and stops when it becomes inactive.
// `playOnAwake`: the clip plays each time the source becomes active and enabled.
//
// Clock: sound plays in real time, whatever the time scale (the game lowers `pitch` itself
// to match slow motion). A clip that does not loop ends after length / |pitch| real seconds;
// a pitch of 0 holds it. While the audio service is paused nothing advances.
// Every Play, PlayOneShot and Stop is recorded by the AudioService (see there).
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

class AudioService;

class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback rate
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    // 1: heard from where the object stands (direction and distance from the listener);
    // 0: as it is, wherever the listener is (music, ambience, the interface)
    float spatialBlend = 1.0f;

    AudioSource() = default;
    // A copy (a spawned template) takes the settings, not the playback.
    AudioSource(const AudioSource& other);

    void Play();
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
    void Stop();
    // The clip (not one-shots) is playing; stays true while the audio is paused.
    bool isPlaying() const { return playing_; }
    // Seconds of the clip played so far (wraps when looping).
    double playbackTime() const { return played_; }
    std::size_t oneShotCount() const { return oneShots_.size(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioService;
    struct Voice {
        AudioClip clip;
        double played = 0.0;
        std::int64_t startFrame = 0;  // a voice first advances in the frame after it started
    };
    bool canPlay(const char* call);
    AudioService& service() const;
    // Advances playback by `realSeconds` in frame `frame`; false once nothing plays any more.
    bool advance(double realSeconds, std::int64_t frame);

    bool playing_ = false;
    double played_ = 0.0;
    std::int64_t startFrame_ = 0;
    std::vector<Voice> oneShots_;
};

}  // namespace eng
