#include "app/desktop/SoundOutput.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include <SDL.h>

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"

namespace app {
namespace {

constexpr int kRate = 44100;
constexpr float kTwoPi = 6.2831853f;

bool has(const std::string& name, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return name.find(w) != std::string::npos; });
}

// A deterministic noise source, so a clip sounds the same every run.
struct Noise {
    std::uint32_t state = 0x9e3779b9u;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

std::vector<float> synthesize(const std::string& name, float length) {
    Noise noise;
    auto make = [](float seconds) { return std::vector<float>(static_cast<std::size_t>(seconds * kRate)); };
    auto t = [](std::size_t i) { return static_cast<float>(i) / kRate; };
    std::vector<float> s;
    if (has(name, {"shot", "gun", "fire", "bang"})) {
        s = make(0.6f);
        for (std::size_t i = 0; i < s.size(); ++i) s[i] = noise.next() * std::exp(-t(i) * 9.0f);
    } else if (has(name, {"bolt", "reload", "click", "button"})) {
        s = make(0.25f);
        for (std::size_t i = 0; i < s.size(); ++i) {
            const float local = std::fmod(t(i), 0.09f);
            s[i] = 0.7f * noise.next() * std::exp(-local * 300.0f);
        }
    } else if (has(name, {"step", "foot", "walk"})) {
        s = make(0.18f);
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] = 0.6f * std::sin(kTwoPi * 70.0f * t(i)) * std::exp(-t(i) * 25.0f);
    } else if (has(name, {"bite", "growl", "roar", "hurt"})) {
        s = make(0.5f);
        float low = 0.0f;
        for (std::size_t i = 0; i < s.size(); ++i) {
            low += 0.08f * (noise.next() - low);
            s[i] = 3.0f * low * std::sin(3.14159f * t(i) / 0.5f);
        }
    } else if (has(name, {"type", "typing", "key"})) {
        s = make(0.04f);
        for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.4f * noise.next() * std::exp(-t(i) * 150.0f);
    } else if (has(name, {"music", "theme"})) {
        s = make(4.0f);
        const float notes[8] = {220.0f, 277.2f, 329.6f, 440.0f, 329.6f, 277.2f, 246.9f, 293.7f};
        for (std::size_t i = 0; i < s.size(); ++i) {
            const float local = std::fmod(t(i), 0.5f);
            s[i] = 0.15f * std::sin(kTwoPi * notes[(i / (kRate / 2)) % 8] * t(i)) * std::exp(-local * 4.0f);
        }
    } else {
        s = make(std::clamp(length > 0.0f ? length : 0.3f, 0.05f, 3.0f));
        for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.2f * std::sin(kTwoPi * 440.0f * t(i));
    }
    return s;
}

}  // namespace

SoundOutput::SoundOutput(eng::AudioService& service) : service_(service) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{}, have{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SoundOutput::mix;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

SoundOutput::~SoundOutput() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const std::vector<float>> SoundOutput::clip(const std::string& name, float length) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    auto& slot = clips_[lower];
    if (!slot) slot = std::make_shared<const std::vector<float>>(synthesize(lower, length));
    return slot;
}

void SoundOutput::onEvent(const eng::AudioEvent& event) {
    if (device_ == 0) return;
    std::lock_guard lock(mutex_);
    const eng::AudioSource* source = event.source.get();
    if (event.kind == eng::AudioEventKind::Stop || event.kind == eng::AudioEventKind::Play) {
        std::erase_if(voices_, [&](const Voice& v) {
            return v.source.get() == source && (!v.oneShot || event.kind == eng::AudioEventKind::Stop);
        });
    }
    if (event.kind == eng::AudioEventKind::Stop || !event.clip) return;
    Voice v;
    v.samples = clip(event.clip.name, event.clip.length);
    v.volume = event.volume;
    v.oneShot = event.kind == eng::AudioEventKind::OneShot;
    v.source = event.source;
    if (source) {
        v.rate = std::abs(source->pitch);
        v.loop = !v.oneShot && source->loop;
        if (source->mute) v.volume = 0.0f;
    }
    voices_.push_back(std::move(v));
}

void SoundOutput::onPause(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
}

void SoundOutput::update() {
    if (device_ == 0) return;
    std::lock_guard lock(mutex_);
    master_ = service_.volume();
    std::erase_if(voices_, [](const Voice& v) {
        const bool finished = !v.loop && v.position >= static_cast<double>(v.samples->size());
        return finished || (!v.oneShot && (!v.source || !v.source->isPlaying()));
    });
    for (Voice& v : voices_) {
        const eng::AudioSource* s = v.source.get();
        if (!s) continue;
        v.rate = std::abs(s->pitch);
        if (!v.oneShot) {
            v.loop = s->loop;
            v.volume = s->mute ? 0.0f : s->volume;
        }
    }
}

void SoundOutput::mix(void* self, unsigned char* stream, int bytes) {
    auto& out = *static_cast<SoundOutput*>(self);
    auto* samples = reinterpret_cast<float*>(stream);
    const auto count = static_cast<std::size_t>(bytes) / sizeof(float);
    std::fill(samples, samples + count, 0.0f);
    std::lock_guard lock(out.mutex_);
    if (out.paused_) return;
    for (Voice& v : out.voices_) {
        const std::vector<float>& clip = *v.samples;
        if (clip.empty()) continue;
        for (std::size_t i = 0; i < count; ++i) {
            auto at = static_cast<std::size_t>(v.position);
            if (at >= clip.size()) {
                if (!v.loop) break;
                v.position = std::fmod(v.position, static_cast<double>(clip.size()));
                at = static_cast<std::size_t>(v.position);
            }
            samples[i] += clip[at] * v.volume * out.master_;
            v.position += v.rate;
        }
    }
    // Finished voices are dropped by update(), on the game's thread, which owns the handles.
    for (std::size_t i = 0; i < count; ++i) samples[i] = std::clamp(samples[i], -1.0f, 1.0f);
}

}  // namespace app
