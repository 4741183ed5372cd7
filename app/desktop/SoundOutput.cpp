/*
 * Turns audio events into OpenAL voices whose samples are computed in code. An event reaches
 * onEvent(), which fetches or synthesizes the clip's buffer, creates a source for it, places it
 * and stores it in the voice list. From then on update() is what keeps a voice in step with the
 * AudioSource it came from and removes it once it ends. A null context_ means there is no sound
 * device, and the event, pause and update calls then leave OpenAL alone.
 */
#include "app/desktop/SoundOutput.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace app {
namespace {

constexpr int kRate = 44100;
constexpr float kTwoPi = 6.2831853f;

// Finds a word anywhere inside the name and minds the case, so callers pass lower-case names.
bool has(const std::string& name, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return name.find(w) != std::string::npos; });
}

// A deterministic noise source, so a clip sounds the same every run.
struct Noise {
    // The seed must not be zero: shifting and xoring zero gives zero for ever, which would come
    // out as a constant -1.
    std::uint32_t state = 0x9e3779b9u;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit state onto -1..1: 0 would give -1 and 2147483648 gives 0.
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// A one-pole low-pass: `k` near 0 keeps only the lows.
struct LowPass {
    // The last output is kept between calls, so samples must be fed once and in order. With k =
    // 0.05 a steady input of 1 gives 0.05, then 0.0975, creeping towards 1.
    float k, y = 0.0f;
    float operator()(float x) { return y += k * (x - y); }
};

// A 32-bit FNV-1a hash cut down to 0..0.999. It depends on the characters alone, so a name keeps
// its own variation from run to run.
float hashOf(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return static_cast<float>(h % 1000u) / 1000.0f;
}

}  // namespace

// The first branch with a matching word wins, so the order of the branches matters: "shell_hit" is
// a casing, not an impact. `length` counts only in the last branch; the others have fixed lengths.
// The noise starts afresh on each call, so equal arguments give equal samples.
std::vector<float> synthesizeClip(const std::string& name, float length) {
    Noise noise;
    auto make = [](float seconds) { return std::vector<float>(static_cast<std::size_t>(seconds * kRate)); };
    auto t = [](std::size_t i) { return static_cast<float>(i) / kRate; };
    const float vary = hashOf(name);
    std::vector<float> s;
    if (has(name, {"shot", "gun", "fire", "bang"})) {
        // the crack, the body of the report and its echo off the hills
        s = make(1.4f);
        // The name moves the filter between 0.12 and 0.22 and the decay below between 7 and 12, so
        // two rifles differ in both tone and length.
        LowPass body{0.12f + 0.1f * vary};
        const float decay = 7.0f + 5.0f * vary;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const float n = noise.next();
            const float crack = n * std::exp(-t(i) * 60.0f);
            const float boom = 2.5f * body(n) * std::exp(-t(i) * decay);
            s[i] = 0.8f * crack + boom;
        }
        const auto delay = static_cast<std::size_t>((0.28f + 0.1f * vary) * kRate);
        // Runs backwards so that s[i - delay] is still the dry sound, which gives one echo;
        // forwards, the echo would itself be echoed. The delay is at most 0.38 s of the 1.4 s
        // clip, so the index stays in range.
        for (std::size_t i = s.size() - 1; i >= delay; --i) s[i] += 0.3f * s[i - delay];
    } else if (has(name, {"casing", "shell"})) {
        s = make(0.35f);
        for (std::size_t i = 0; i < s.size(); ++i) {
            // The time since the last bounce, restarting every 0.11 s: four pings in 0.35 s. The
            // slower second decay makes each weaker than the one before, about 0.52 at the second
            // and 0.27 at the third.
            const float local = std::fmod(t(i), 0.11f);
            s[i] = 0.35f * std::sin(kTwoPi * 3100.0f * t(i)) * std::exp(-local * 40.0f) * std::exp(-t(i) * 6.0f);
        }
    } else if (has(name, {"bolt", "reload", "click", "button", "menu"})) {
        s = make(0.25f);
        for (std::size_t i = 0; i < s.size(); ++i) {
            // Restarts every 0.09 s, which puts three clicks at 0, 0.09 and 0.18 s into the
            // quarter second.
            const float local = std::fmod(t(i), 0.09f);
            s[i] = 0.7f * noise.next() * std::exp(-local * 300.0f);
        }
    } else if (has(name, {"impact", "hit", "thud"})) {
        s = make(0.3f);
        LowPass low{0.05f};
        for (std::size_t i = 0; i < s.size(); ++i) s[i] = 4.0f * low(noise.next()) * std::exp(-t(i) * 18.0f);
    } else if (has(name, {"step", "foot", "walk"})) {
        s = make(0.18f);
        LowPass grass{0.3f};
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] = (0.5f * std::sin(kTwoPi * 70.0f * t(i)) + 0.5f * grass(noise.next())) * std::exp(-t(i) * 25.0f);
    } else if (has(name, {"bite", "growl", "roar", "hurt", "lion", "tiger", "bear", "dinosaur"})) {
        s = make(0.9f);
        LowPass low{0.08f};
        for (std::size_t i = 0; i < s.size(); ++i) {
            // Half a sine wave over the clip: silent at both ends, so it starts and stops without
            // a click, and loudest at 0.45 s.
            const float env = std::sin(3.14159f * t(i) / 0.9f);
            s[i] = (3.0f * low(noise.next()) + 0.3f * std::sin(kTwoPi * (90.0f + 40.0f * vary) * t(i))) * env;
        }
    } else if (has(name, {"call", "bleat", "howl", "deer", "stag", "wolf", "fox", "zebra", "elephant", "pig", "boar",
                          "hippo", "rhino"})) {
        // a voiced call sweeping down: the species' name sets its pitch
        s = make(0.8f);
        float phase = 0.0f;
        const float f0 = 250.0f + 600.0f * vary;
        for (std::size_t i = 0; i < s.size(); ++i) {
            // The phase is summed sample by sample because the pitch changes: multiplying the
            // current pitch by the time would sweep further than intended. With vary = 0.5 the
            // call falls from 550 Hz to 374 Hz over 0.8 s.
            phase += kTwoPi * f0 * (1.0f - 0.4f * t(i)) / kRate;
            const float env = std::sin(3.14159f * t(i) / 0.8f);
            s[i] = 0.4f * env * (std::sin(phase) + 0.3f * std::sin(2.0f * phase));
        }
    } else if (has(name, {"type", "typing", "key"})) {
        s = make(0.04f);
        for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.4f * noise.next() * std::exp(-t(i) * 150.0f);
    } else if (has(name, {"success", "win", "fail", "lose"})) {
        const bool up = has(name, {"success", "win"});
        s = make(1.2f);
        const float notes[3] = {392.0f, up ? 494.0f : 330.0f, up ? 587.0f : 262.0f};
        for (std::size_t i = 0; i < s.size(); ++i) {
            // A note lasts 13230 samples (0.3 s), and the cap at 2 holds the third one for the
            // remaining 0.6 s. Sample 20000 falls in note 1.
            const std::size_t n = std::min<std::size_t>(i / (kRate * 3 / 10), 2);
            const float local = t(i) - 0.3f * static_cast<float>(n);
            s[i] = 0.3f * std::sin(kTwoPi * notes[n] * t(i)) * std::exp(-local * 3.0f);
        }
    } else if (has(name, {"wind", "ambience", "ambient", "birds"})) {
        s = make(6.0f);
        LowPass wind{0.02f};
        for (std::size_t i = 0; i < s.size(); ++i) {
            // A gust swells and fades over 4 s, between 0.2 and 1 times the wind's level.
            const float gust = 0.6f + 0.4f * std::sin(kTwoPi * 0.25f * t(i));
            s[i] = 2.0f * wind(noise.next()) * gust;
            // The first 0.12 s of every 1.7 s carries a chirp, so four fall into the 6 s clip.
            const float chirp = std::fmod(t(i), 1.7f);
            if (chirp < 0.12f) s[i] += 0.08f * std::sin(kTwoPi * (3000.0f + 8000.0f * chirp) * t(i));
        }
    } else if (has(name, {"music", "theme"})) {
        s = make(4.0f);
        const float notes[8] = {220.0f, 277.2f, 329.6f, 440.0f, 329.6f, 277.2f, 246.9f, 293.7f};
        for (std::size_t i = 0; i < s.size(); ++i) {
            // Half a second per note: the eight notes fill the 4 s exactly, so a looped clip
            // starts again on the first note in time.
            const float local = std::fmod(t(i), 0.5f);
            s[i] = 0.15f * std::sin(kTwoPi * notes[(i / (kRate / 2)) % 8] * t(i)) * std::exp(-local * 4.0f);
        }
    } else {
        // A missing length (0 or less) becomes 0.3 s, and the rest is held to 0.05..3 s, so a clip
        // of 10 s gets a tone of 3 s.
        s = make(std::clamp(length > 0.0f ? length : 0.3f, 0.05f, 3.0f));
        for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.2f * std::sin(kTwoPi * 440.0f * t(i));
    }
    // The mixes above can pass 1. buffer() scales by 32767 into 16 bits, where 1.2 would become
    // 39320 and not fit.
    for (float& v : s) v = std::clamp(v, -1.0f, 1.0f);
    return s;
}

// The two members are set only after the context has become current, so a failure at any step
// leaves open() false and nothing to release later.
SoundOutput::SoundOutput(eng::AudioService& service) : service_(service) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return;
    }
    device_ = device;
    context_ = context;
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
}

// Sources go before buffers, because OpenAL refuses to delete a buffer that a source still uses.
// The context must stop being current before it is destroyed, and the device closes last.
SoundOutput::~SoundOutput() {
    if (!context_) return;
    for (Voice& v : voices_) drop(v);
    for (auto& [name, b] : buffers_) alDeleteBuffers(1, &b);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

unsigned SoundOutput::buffer(const std::string& name, float length) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // Keyed by the lower-case name, so "Shot" and "shot" share one buffer. The entry is inserted
    // as 0 and filled in below through the iterator.
    auto [it, fresh] = buffers_.try_emplace(lower, 0u);
    if (!fresh) return it->second;
    const std::vector<float> samples = synthesizeClip(lower, length);
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(),
                   [](float v) { return static_cast<std::int16_t>(std::lround(v * 32767.0f)); });
    alGenBuffers(1, &it->second);
    // Mono matters here: OpenAL places only single-channel buffers in space.
    alBufferData(it->second, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                 kRate);
    return it->second;
}

// Only marks the voice, with source 0; callers erase marked voices after their loops, so the
// vector does not shift while it is being walked. A second drop does nothing.
void SoundOutput::drop(Voice& voice) {
    if (voice.source == 0) return;
    alSourceStop(voice.source);
    alDeleteSources(1, &voice.source);
    voice.source = 0;
}

namespace {

// The enabled listener's transform, if any.
const eng::Transform* listenerOf(const eng::Engine& engine) {
    const auto listeners = engine.findObjectsOfType<eng::AudioListener>();
    return listeners.empty() ? nullptr : &listeners.front()->gameObject().transform();
}

// Whether a source plays as it is rather than from a place: on the listener's objects (the
// rifle in hand), or on the interface.
bool unplaced(const eng::GameObject& object, const eng::Transform* listener) {
    // Upwards from the object: true if it is the listener's object, sits below it, or has a
    // RectTransform on itself or a parent.
    for (const eng::Transform* t = &object.transform(); t; t = t->parent()) {
        if (t == listener || t->gameObject().getComponent<eng::RectTransform>()) return true;
    }
    // Upwards from the listener: true if the object carries it, as a player's body carries the
    // camera.
    for (const eng::Transform* t = listener; t; t = t->parent()) {
        if (t == &object.transform()) return true;
    }
    return false;
}

}  // namespace

// Called when a voice starts and again from update(), so a moving source is followed. When the
// source object is gone the voice stays at its last place.
void SoundOutput::place(const Voice& voice) {
    const eng::AudioSource* s = voice.from.get();
    if (!s) return;
    const eng::Transform* listener = listenerOf(s->engine());
    if (!listener || s->spatialBlend < 0.5f || unplaced(s->gameObject(), listener)) {
        // Relative to the listener and at zero distance, so turning or walking does not change the
        // sound.
        alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(voice.source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        return;
    }
    // The engine's space has +z ahead and +x to the right; OpenAL's looks down -z.
    const glm::vec3 p = s->gameObject().transform().position();
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_FALSE);
    alSource3f(voice.source, AL_POSITION, p.x, p.y, -p.z);
    // Full volume up to 8 units, then 8 / distance under the model set in the constructor: half at
    // 16, a tenth at 80.
    alSourcef(voice.source, AL_REFERENCE_DISTANCE, 8.0f);
    alSourcef(voice.source, AL_ROLLOFF_FACTOR, 1.0f);
}

void SoundOutput::onEvent(const eng::AudioEvent& event) {
    if (!context_) return;
    const eng::AudioSource* source = event.source.get();
    if (event.kind == eng::AudioEventKind::Stop || event.kind == eng::AudioEventKind::Play) {
        for (Voice& v : voices_) {
            // Play replaces the source's main voice but lets its one-shots ring out; Stop ends
            // both kinds.
            if (v.from.get() == source && (!v.oneShot || event.kind == eng::AudioEventKind::Stop)) drop(v);
        }
        std::erase_if(voices_, [](const Voice& v) { return v.source == 0; });
    }
    if (event.kind == eng::AudioEventKind::Stop || !event.clip) return;
    Voice v;
    v.oneShot = event.kind == eng::AudioEventKind::OneShot;
    v.from = event.source;
    alGenSources(1, &v.source);
    alSourcei(v.source, AL_BUFFER, static_cast<ALint>(buffer(event.clip.name, event.clip.length)));
    float gain = event.volume;
    if (source) {
        // OpenAL needs a pitch above zero, so -1 plays as 1 and 0 as 0.05.
        alSourcef(v.source, AL_PITCH, std::clamp(std::abs(source->pitch), 0.05f, 4.0f));
        alSourcei(v.source, AL_LOOPING, !v.oneShot && source->loop ? AL_TRUE : AL_FALSE);
        if (source->mute) gain = 0.0f;
    }
    alSourcef(v.source, AL_GAIN, gain);
    place(v);
    // A voice that arrives during a pause is stored without being started; onPause(false) starts
    // it with the others.
    if (!paused_) alSourcePlay(v.source);
    voices_.push_back(v);
}

void SoundOutput::onPause(bool paused) {
    paused_ = paused;
    if (!context_) return;
    for (const Voice& v : voices_) {
        if (paused)
            alSourcePause(v.source);
        else
            alSourcePlay(v.source);
    }
}

// Expects to run after the frame's objects have moved, so that places are current. Voices are
// settled first, then the listener is taken from a voice whose source still exists.
void SoundOutput::update() {
    if (!context_) return;
    alListenerf(AL_GAIN, std::clamp(service_.volume(), 0.0f, 1.0f));
    for (Voice& v : voices_) {
        ALint state = AL_STOPPED;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        const eng::AudioSource* s = v.from.get();
        const bool ended = !paused_ && state == AL_STOPPED;
        // A one-shot lasts until its samples run out, even if its source object is gone; a main
        // voice also ends when its source is gone or no longer playing. During a pause a stopped
        // state is not taken as the end.
        if (ended || (!v.oneShot && (!s || !s->isPlaying()))) {
            drop(v);
            continue;
        }
        if (!s) continue;
        alSourcef(v.source, AL_PITCH, std::clamp(std::abs(s->pitch), 0.05f, 4.0f));
        // A one-shot keeps the gain its event gave it; only main voices follow the source's
        // volume, mute and loop.
        if (!v.oneShot) {
            alSourcei(v.source, AL_LOOPING, s->loop ? AL_TRUE : AL_FALSE);
            alSourcef(v.source, AL_GAIN, s->mute ? 0.0f : s->volume);
        }
        place(v);
    }
    std::erase_if(voices_, [](const Voice& v) { return v.source == 0; });
    if (voices_.empty()) return;
    const eng::AudioSource* any = nullptr;
    for (const Voice& v : voices_) {
        if ((any = v.from.get())) break;
    }
    if (!any) return;
    if (const eng::Transform* listener = listenerOf(any->engine())) {
        const glm::vec3 p = listener->position(), f = listener->forward(), u = listener->up();
        alListener3f(AL_POSITION, p.x, p.y, -p.z);
        // Forward then up, the order OpenAL expects, with z negated as in place(). Looking along
        // +z here becomes (0, 0, -1), OpenAL's own default direction.
        const float orientation[6] = {f.x, f.y, -f.z, u.x, u.y, -u.z};
        alListenerfv(AL_ORIENTATION, orientation);
    }
}

}  // namespace app
