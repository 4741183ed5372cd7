/*
 * Ties the audio components to the text names that scene content uses for their kinds, fields and
 * operations. Changing a quoted name breaks content that uses the old one, whereas a C++ member
 * can be renamed freely if its pointer here follows.
 */
#include "engine/audio/AudioKinds.h"

#include "engine/audio/AudioFields.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"

namespace eng {

void registerAudioKinds() {
    auto& registry = ComponentRegistry::global();
    registry.add<AudioSource>("AudioSource")
        .field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("mute", &AudioSource::mute)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("spatialBlend", &AudioSource::spatialBlend)
        .op("Play", &AudioSource::Play)
        .op("Stop", &AudioSource::Stop);
    registry.add<AudioListener>("AudioListener");
}

}  // namespace eng
