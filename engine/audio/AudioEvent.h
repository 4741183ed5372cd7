#pragma once
// One entry of what the audio service heard asked for (headless record and output feed).
#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"

namespace eng {

class AudioSource;

enum class AudioEventKind : std::uint8_t { Play, OneShot, Stop };

struct AudioEvent {
    double time = 0.0;      // game time of the request
    double realTime = 0.0;  // real time of the request
    std::string object;     // name of the source's object
    AudioClip clip;         // for Stop: the clip the source held
    float volume = 1.0f;    // the source's volume (× the one-shot's scale); mute not applied
    AudioEventKind kind = AudioEventKind::Play;
    Ref<AudioSource> source;  // reads empty once the source is removed
};

}  // namespace eng
