#pragma once
// Registers the audio component kinds with the component registry:
//   "AudioSource"    fields clip, volume, pitch, loop, mute, playOnAwake;
//                    operations Play(), Stop()
//   "AudioListener"  no fields (an enable switch)
// Call once at program start, before scene content is loaded (calling again is harmless).
namespace eng {

void registerAudioKinds();

}  // namespace eng
