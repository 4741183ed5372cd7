#pragma once
// Where real sound goes: the desktop front end implements this and hands it to the audio
// service. Headless there is none and the service only records.
#include "engine/audio/AudioEvent.h"

namespace eng {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // A source started, fired a one-shot or stopped. The source (if still there) carries the
    // live pitch, volume, mute and loop settings, which may change while it plays.
    virtual void onEvent(const AudioEvent& event) = 0;
    // The global pause switched.
    virtual void onPause(bool paused) = 0;
};

}  // namespace eng
