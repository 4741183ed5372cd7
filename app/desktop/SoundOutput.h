#pragma once
// Real sound for the audio service (engine/audio/AudioOutput.h) through an SDL audio device:
// every clip is a short sound synthesized from its name (the game ships no recordings yet):
//   shot, gun, fire, bang         a noise burst with a fast fall
//   bolt, reload, click, button   two or three short clicks
//   step, foot, walk              a low thump
//   bite, growl, roar, hurt       a rough low noise
//   type, typing, key             a tick
//   music, theme                  a soft looping arpeggio
//   anything else                 a plain tone of the clip's length
// Voices follow their source while they play: its pitch (the rate), volume, mute and loop,
// and the source's stop; the global pause holds them all. Without a sound device (or with
// SDL_AUDIODRIVER=dummy) nothing plays and nothing fails.
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Object.h"

namespace eng {
class AudioService;
}

namespace app {

class SoundOutput final : public eng::AudioOutput {
public:
    explicit SoundOutput(eng::AudioService& service);
    ~SoundOutput() override;
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    bool open() const { return device_ != 0; }
    void onEvent(const eng::AudioEvent& event) override;
    void onPause(bool paused) override;
    // Once a frame: voices take their sources' live settings; ended sources are dropped.
    void update();

private:
    struct Voice {
        std::shared_ptr<const std::vector<float>> samples;
        double position = 0.0;
        double rate = 1.0;
        float volume = 1.0f;
        bool loop = false;
        bool oneShot = false;
        eng::Ref<eng::AudioSource> source;
    };
    std::shared_ptr<const std::vector<float>> clip(const std::string& name, float length);
    static void mix(void* self, unsigned char* stream, int bytes);

    eng::AudioService& service_;
    unsigned device_ = 0;
    std::mutex mutex_;  // voices_ and paused_, shared with the device's thread
    std::vector<Voice> voices_;
    bool paused_ = false;
    float master_ = 1.0f;
    std::unordered_map<std::string, std::shared_ptr<const std::vector<float>>> clips_;
};

}  // namespace app
