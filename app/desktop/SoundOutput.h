#pragma once
// Real sound for the audio service (engine/audio/AudioOutput.h) through OpenAL Soft: every
// clip is synthesized from its name (noise bursts, filters and envelopes; the game ships no
// recordings), and every source is heard from where its object stands relative to the
// enabled AudioListener (direction and distance), except sources with a spatial blend under
// one half, on the listener's own objects or on interface objects, which play as they are:
//   shot, gun, fire, bang         a crack with a distance echo; each rifle's name varies it
//   bolt, reload, click, button   two or three short clicks; casing, shell: a brass tinkle
//   impact, hit                   a dull thud; step, foot, walk: a low thump on grass
//   bite, growl, roar, hurt       a rough low noise; call, bleat, howl and species names: calls
//   type, typing, key             a tick; success, win / fail, lose: a rising / falling sting
//   wind, ambience, birds         a looping wind with bird chirps; music, theme: an arpeggio
//   anything else                 a plain tone of the clip's length
// Voices follow their source while they play: its pitch, volume, mute, loop and place, and
// the source's stop; the global pause holds them all and the global volume scales them.
// Without a sound device (or with ALSOFT_DRIVERS=null) it plays into nothing and fails nowhere.
#include <memory>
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

    bool open() const { return context_ != nullptr; }
    void onEvent(const eng::AudioEvent& event) override;
    void onPause(bool paused) override;
    // Once a frame: voices take their sources' live settings and places, the listener its
    // object's; ended voices are dropped.
    void update();

private:
    struct Voice {
        unsigned source = 0;  // the OpenAL source
        bool oneShot = false;
        eng::Ref<eng::AudioSource> from;
    };
    unsigned buffer(const std::string& name, float length);
    void place(const Voice& voice);
    void drop(Voice& voice);

    eng::AudioService& service_;
    void* device_ = nullptr;   // ALCdevice
    void* context_ = nullptr;  // ALCcontext
    std::vector<Voice> voices_;
    bool paused_ = false;
    std::unordered_map<std::string, unsigned> buffers_;
};

// The samples (mono, 44100 a second, -1..1) of the clip a name asks for; exposed for tests.
std::vector<float> synthesizeClip(const std::string& name, float length);

}  // namespace app
