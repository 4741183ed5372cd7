/*
 * Plays named clips on audio sources and checks the events the audio service records and when each
 * clip ends. No sound is needed: a clip is just a name and a length, and a test starts it, runs
 * quarter-second frames and reads the source and the service's event list. Sources count real
 * time, scaled by pitch but not by the game's time scale, and a global pause holds them. Further
 * tests cover the order of services within a frame, deactivated and destroyed sources, an attached
 * output, sources set up from content, and the choice of listener.
 */
#include <gtest/gtest.h>

#include <utility>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioKinds.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace {

constexpr double kFrame = 0.25;
// Lengths are in seconds: at 0.25 s a frame the shot lasts four frames and the bolt two.
const eng::AudioClip kShot{"shot", 1.0f};
const eng::AudioClip kBolt{"bolt", 0.5f};

struct AudioFixture {
    eng::Engine engine{11};
    eng::AudioSource& source = engine.createObject("Rifle").addComponent<eng::AudioSource>();
    eng::AudioService& audio = engine.service<eng::AudioService>();

    void frames(int n) { engine.runFrames(n, kFrame); }
    std::string kinds() const {
        // Indexed by the numeric value of the event kind, so the order here must match the enum's;
        // a new kind needs a new name.
        static const char* names[] = {"play", "oneshot", "stop"};
        std::string out;
        for (const auto& e : audio.events())
            out += std::string(names[static_cast<int>(e.kind)]) + ":" + e.clip.name + " ";
        return out;
    }
};

TEST(Audio, PlayOneShotAndStopAreRecordedWithTimeObjectAndVolume) {
    AudioFixture f;
    f.source.clip = kShot;
    f.source.volume = 0.8f;
    f.frames(2);
    f.source.Play();
    f.source.PlayOneShot(kBolt, 0.5f);
    EXPECT_TRUE(f.source.isPlaying());
    EXPECT_EQ(f.source.oneShotCount(), 1u);
    f.frames(1);
    // Ends the one-shot as well as the clip, yet records a single stop, for the clip.
    f.source.Stop();
    f.source.Stop();  // nothing left to stop: not recorded again

    EXPECT_EQ(f.kinds(), "play:shot oneshot:bolt stop:shot ");
    const auto& events = f.audio.events();
    ASSERT_EQ(events.size(), 3u);
    // Two frames had passed when Play was called, hence 0.5 s; the stop came one frame later.
    EXPECT_DOUBLE_EQ(events[0].time, 0.5);
    EXPECT_DOUBLE_EQ(events[2].time, 0.75);
    EXPECT_EQ(events[1].object, "Rifle");
    EXPECT_FLOAT_EQ(events[0].volume, 0.8f);
    // A one-shot's own volume is multiplied by the source's: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(events[1].volume, 0.4f);
    EXPECT_EQ(events[1].source, &f.source);
    EXPECT_FALSE(f.source.isPlaying());
    EXPECT_EQ(f.source.oneShotCount(), 0u);
}

TEST(Audio, MissingClipsPlayNothingAndInactiveSourcesRefuse) {
    AudioFixture f;
    f.source.Play();                         // no clip
    f.source.PlayOneShot(eng::AudioClip{});  // no clip
    f.source.clip = kShot;
    f.source.setEnabled(false);
    f.source.Play();
    // A missing clip and a disabled source both leave the event list empty; the disabled source's
    // refusal is also logged.
    EXPECT_TRUE(f.audio.events().empty());
    EXPECT_TRUE(f.engine.log().contains("AudioSource on 'Rifle': Play ignored"));
}

struct EndCase {
    const char* label;
    bool loop;
    float pitch;
    float timeScale;
    int framesStillPlaying;  // the clip (1 s) still plays after this many frames of 0.25 s...
    bool endsNextFrame;      // ...and has ended one frame later
};

TEST(Audio, ANonLoopingClipEndsAfterItsLengthOverPitchInRealTime) {
    // Frames to the end are 1 s / |pitch| / 0.25 s: four at pitch 1, two at pitch 2 or -2, eight
    // at 0.5. Each row names the last frame that still plays, one less than that. The slow-motion
    // row also takes four, because the time scale does not count. Pitch 0 makes no progress, so
    // the clip never ends.
    const EndCase cases[] = {
        {"pitch 1", false, 1.0f, 1.0f, 3, true},
        {"pitch 2 plays twice as fast", false, 2.0f, 1.0f, 1, true},
        {"pitch 0.5 plays half as fast", false, 0.5f, 1.0f, 7, true},
        {"negative pitch counts by its size", false, -2.0f, 1.0f, 1, true},
        {"slow motion does not stretch sound", false, 1.0f, 0.01f, 3, true},
        {"looping never ends", true, 1.0f, 1.0f, 20, false},
        {"pitch 0 holds", false, 0.0f, 1.0f, 20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        AudioFixture f;
        f.engine.time().setTimeScale(c.timeScale);
        f.source.clip = kShot;
        f.source.loop = c.loop;
        f.source.pitch = c.pitch;
        f.source.Play();
        f.frames(c.framesStillPlaying);
        EXPECT_TRUE(f.source.isPlaying());
        f.frames(1);
        EXPECT_EQ(f.source.isPlaying(), !c.endsNextFrame);
        EXPECT_EQ(f.audio.count(eng::AudioEventKind::Stop), 0u);  // a natural end is not a Stop
    }
}

namespace {
// Starts a clip from its own frame start, before the audio service's (it was made first).
struct EarlyStarter : eng::EngineService {
    explicit EarlyStarter(eng::Engine&) {}
    eng::AudioSource* source = nullptr;
    void frameStart() override {
        // Clears the pointer as it starts the clip, so later frames do not start it again.
        if (source) std::exchange(source, nullptr)->Play();
    }
};
}  // namespace

TEST(Audio, AClipStartedEarlyInAFrameStillPlaysThatFrame) {
    eng::Engine engine{11};
    // Has to be requested before the audio service, since services run their frame start in the
    // order they were made. Swapped, the clip would start after the audio step and the case would
    // no longer be tested.
    auto& starter = engine.service<EarlyStarter>();
    engine.service<eng::AudioService>();
    auto& source = engine.createObject("Radio").addComponent<eng::AudioSource>();
    // At 0.2 s the clip is shorter than one frame, so charging it for the frame it starts in would
    // end it before any handler saw it play.
    source.clip = {"beep", 0.2f};
    starter.source = &source;
    engine.tick(kFrame);  // longer than the clip
    EXPECT_TRUE(source.isPlaying()) << "what the frame's handlers see";
    engine.tick(kFrame);
    EXPECT_FALSE(source.isPlaying());
}

TEST(Audio, OneShotsEndOnTheirOwnAndDoNotTouchTheClip) {
    AudioFixture f;
    f.source.clip = kShot;
    f.source.loop = true;
    f.source.Play();
    f.source.PlayOneShot(kBolt);
    f.source.PlayOneShot(kShot);
    f.frames(2);
    // A one-shot leaves the count when its own length has passed: one is left after 0.5 s, none
    // after 1 s.
    EXPECT_EQ(f.source.oneShotCount(), 1u);  // the bolt (0.5 s) is over, the shot (1 s) is not
    f.frames(2);
    EXPECT_EQ(f.source.oneShotCount(), 0u);
    EXPECT_TRUE(f.source.isPlaying());
    EXPECT_EQ(f.source.clip, kShot);
    EXPECT_DOUBLE_EQ(f.source.playbackTime(), 0.0);  // the loop wrapped after exactly 1 s
}

TEST(Audio, GlobalPauseHoldsEverySourceUntilResumed) {
    AudioFixture f;
    f.source.clip = kShot;
    f.source.Play();
    f.frames(1);
    f.audio.setPaused(true);
    auto& music = f.engine.createObject("Game Music").addComponent<eng::AudioSource>();
    music.clip = kBolt;
    music.Play();  // starts held
    // Ten seconds of frames, far longer than either clip, so a source that ignored the pause would
    // have ended.
    f.frames(40);
    EXPECT_TRUE(f.source.isPlaying());
    EXPECT_TRUE(music.isPlaying());
    EXPECT_DOUBLE_EQ(f.source.playbackTime(), 0.25);
    f.audio.setPaused(false);
    // The bolt was held at 0 and ends after these 0.5 s. The shot goes on from 0.25 s to 0.75 s
    // and needs one more frame to reach its 1 s.
    f.frames(2);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(f.source.isPlaying());
    f.frames(1);
    EXPECT_FALSE(f.source.isPlaying());
}

TEST(Audio, DeactivationStopsAndRemovalIsSafe) {
    AudioFixture f;
    f.source.clip = kShot;
    f.source.loop = true;
    f.source.Play();
    // Deactivating the object stops its source and records a stop, just as a call to Stop would.
    f.source.gameObject().setActive(false);
    EXPECT_FALSE(f.source.isPlaying());
    EXPECT_EQ(f.kinds(), "play:shot stop:shot ");

    auto& dog = f.engine.createObject("Dog").addComponent<eng::AudioSource>();
    dog.PlayOneShot(kShot);
    f.engine.destroy(dog.gameObject());
    // Lets the service run on after the object is gone, while the 1 s one-shot would still have
    // been sounding.
    f.frames(3);
    EXPECT_FALSE(f.audio.events().back().source);  // the record outlives the removed source
}

// Writes what the service sends into a list owned by the test, through a plain pointer, so the
// list must live longer than this output.
class RecordingOutput : public eng::AudioOutput {
public:
    std::vector<std::string>* seen;
    explicit RecordingOutput(std::vector<std::string>* out) : seen(out) {}
    void onEvent(const eng::AudioEvent& e) override { seen->push_back(e.clip.name); }
    void onPause(bool paused) override { seen->push_back(paused ? "paused" : "resumed"); }
};

TEST(Audio, TheOutputHearsEveryRequestAndPauseChange) {
    std::vector<std::string> seen;  // outlives the engine, which stops what still plays at teardown
    AudioFixture f;
    f.audio.setOutput(std::make_unique<RecordingOutput>(&seen));
    f.audio.setPaused(true);
    // Repeating the current pause state is no change, so the output hears "paused" once.
    f.audio.setPaused(true);
    // A request made during the pause still reaches the output straight away, before "resumed".
    f.source.PlayOneShot(kBolt);
    f.audio.setPaused(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"paused", "bolt", "resumed"}));
}

TEST(Audio, ContentSourcesPlayOnAwakeAndBadClipsAreReported) {
    eng::registerAudioKinds();
    const auto& registry = eng::ComponentRegistry::global();
    eng::Engine engine(2);
    auto& audio = engine.service<eng::AudioService>();
    // Sources that play on awake start when the batch closes, so the clip and flags must be set
    // before then. The music never sets playOnAwake and still plays, so it is on by default.
    engine.beginBatch();
    auto& music = engine.createObject("Game Music").addComponent<eng::AudioSource>();
    EXPECT_EQ(registry.setField(music, "clip", nlohmann::json::parse(R"({"name": "theme", "length": 90})")), "");
    EXPECT_EQ(registry.setField(music, "loop", true), "");
    auto& click = engine.createObject("ButtonClickSound").addComponent<eng::AudioSource>();
    EXPECT_EQ(registry.setField(click, "clip", nlohmann::json::parse(R"({"name": "click", "length": 0.1})")), "");
    EXPECT_EQ(registry.setField(click, "playOnAwake", false), "");
    // Refused for lack of a length, as is the plain string below. The click clip set earlier, 0.1
    // s long, stays in place.
    const auto err = registry.setField(click, "clip", nlohmann::json::parse(R"({"name": "click"})"));
    EXPECT_NE(err.find("clip 'click' needs a \"length\""), std::string::npos) << err;
    EXPECT_NE(registry.setField(click, "clip", "click"), "");
    engine.endBatch();

    EXPECT_EQ(audio.count(eng::AudioEventKind::Play, "theme"), 1u);
    // The theme is the one Play recorded, so the click, with playOnAwake off, stayed silent.
    EXPECT_EQ(audio.count(eng::AudioEventKind::Play), 1u);
    EXPECT_EQ(click.clip.name, "click");
    EXPECT_FLOAT_EQ(click.clip.length, 0.1f);
    music.gameObject().sendMessage("Stop");  // the by-name operation content binds
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(audio.count(eng::AudioEventKind::Stop, "theme"), 1u);
}

TEST(Audio, TheListenerIsTheFirstEnabledOne) {
    AudioFixture f;
    EXPECT_EQ(f.audio.listener(), nullptr);
    auto& cameraEars = f.engine.createObject("MainCamera").addComponent<eng::AudioListener>();
    auto& followEars = f.engine.createObject("FollowCam").addComponent<eng::AudioListener>();
    // With two enabled listeners the one added first wins. Disabling it passes the role to the
    // next without a frame being run.
    EXPECT_EQ(f.audio.listener(), &cameraEars);
    cameraEars.setEnabled(false);
    EXPECT_EQ(f.audio.listener(), &followEars);
}

}  // namespace
