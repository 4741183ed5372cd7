/*
 * Steps animation clips through game time in quarter-second frames and checks clip time, blend
 * weight and which clip plays. Most cases build a small engine with one player, add clips, call
 * Play, CrossFade or PlayQueued, run frames and then read the named states back. One case drives a
 * clip state directly, without an engine, to see single steps. The last one fills the player
 * through the component registry, as content does, and checks how bad values are refused. Frame
 * counts are chosen against clip lengths, so changing the frame length or a clip length shifts the
 * expected values.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationKinds.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace {

constexpr double kFrame = 0.25;  // exact in binary, so clip times compare exactly

// A rifle-like object with a player and no default clip (nothing starts by itself).
struct PlayerFixture {
    // Must stay above anim: members are initialised in declaration order, and the player is
    // created inside this engine.
    eng::Engine engine{7};
    eng::Animation& anim = engine.createObject("Rifle").addComponent<eng::Animation>();

    void frames(int n) { engine.runFrames(n, kFrame); }
    // The clip that plays now, "-" when none, "A+B" during a blend.
    std::string playing() const {
        std::string out;
        // Names come out in the order states() gives them, so "Idle+Bolt" says nothing about which
        // clip is fading in.
        for (const auto& s : anim.states()) {
            if (s.playing()) out += (out.empty() ? "" : "+") + s.name;
        }
        return out.empty() ? "-" : out;
    }
};

// One row of the clip-time table: the settings, the number of quarter-second frames to run, and
// the expected time as a fraction of the clip's length.
struct ClipCase {
    const char* label;
    eng::WrapMode wrap;
    float speed;
    float timeScale;
    int frames;
    float normalized;
    bool playing;
};

TEST(Animation, ClipTimeFollowsGameTimeSpeedAndWrapMode) {
    // The clip is 2 s long, so ten frames at normal speed cover 2.5 s: a loop ends at 0.5 s, which
    // is 0.25 of the clip. Backwards, the loop starts at 2 s, passes 0 by half a second and lands
    // at 1.5 s, or 0.75. Once and Clamp both hold the end they reach; they differ in whether the
    // clip still counts as playing.
    const ClipCase cases[] = {
        {"once, halfway", eng::WrapMode::Once, 1.0f, 1.0f, 4, 0.5f, true},
        {"once, past the end: stops, holds the end", eng::WrapMode::Once, 1.0f, 1.0f, 10, 1.0f, false},
        {"loop wraps to the start", eng::WrapMode::Loop, 1.0f, 1.0f, 10, 0.25f, true},
        {"clamp holds the end and keeps playing", eng::WrapMode::Clamp, 1.0f, 1.0f, 10, 1.0f, true},
        {"half speed", eng::WrapMode::Once, 0.5f, 1.0f, 4, 0.25f, true},
        {"double speed loop", eng::WrapMode::Loop, 2.0f, 1.0f, 5, 0.25f, true},
        {"half time scale", eng::WrapMode::Once, 1.0f, 0.5f, 4, 0.25f, true},
        {"frozen clip", eng::WrapMode::Once, 0.0f, 1.0f, 6, 0.0f, true},
        {"backwards starts at the end", eng::WrapMode::Once, -1.0f, 1.0f, 1, 0.875f, true},
        {"backwards halfway", eng::WrapMode::Once, -1.0f, 1.0f, 4, 0.5f, true},
        {"backwards past the start: stops at 0", eng::WrapMode::Once, -1.0f, 1.0f, 10, 0.0f, false},
        {"backwards loop wraps to the end", eng::WrapMode::Loop, -1.0f, 1.0f, 10, 0.75f, true},
        {"backwards clamp holds 0", eng::WrapMode::Clamp, -1.0f, 1.0f, 10, 0.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        PlayerFixture f;
        // Speed is set before Play so that a backwards clip can begin at its end: one frame at
        // speed -1 leaves 1.75 s of 2 s, or 0.875.
        f.anim.addClip("Bolt", 2.0f, c.wrap).speed = c.speed;
        f.engine.time().setTimeScale(c.timeScale);
        f.anim.Play("Bolt");
        f.frames(c.frames);
        const eng::AnimationState* bolt = f.anim.state("Bolt");
        ASSERT_NE(bolt, nullptr);
        EXPECT_FLOAT_EQ(bolt->normalizedTime(), c.normalized);
        EXPECT_EQ(bolt->playing(), c.playing);
    }
}

// A wrap is reported only when the time passes the clip's end, in either direction.
TEST(Animation, LoopsReportAWrapOnlyWhenTheyPassTheEnd) {
    for (const float speed : {1.0f, -1.0f}) {
        SCOPED_TRACE(speed);
        eng::AnimationState clip("Idle", 1.0f, eng::WrapMode::Loop);
        clip.speed = speed;
        clip.start(1.0f);
        std::string steps;
        // Four steps of 0.25 s cover the 1 s clip, so the fourth lands exactly on an end and
        // already counts as the wrap. The fifth must not report it again, whether time runs up
        // from 0 or down from 1.
        for (int i = 0; i < 6; ++i) steps += clip.advance(0.25f) == eng::ClipStep::Wrapped ? 'W' : '.';
        EXPECT_EQ(steps, "...W..");
    }
}

TEST(Animation, PlayStopsOthersAndDoesNotRewindAPlayingClip) {
    PlayerFixture f;
    f.anim.addClip("Idle", 4.0f, eng::WrapMode::Loop);
    f.anim.addClip("Shoot", 1.0f);
    f.anim.Play("Idle");
    f.frames(2);
    f.anim.Play("Idle");  // already playing: goes on where it is
    EXPECT_FLOAT_EQ(f.anim.state("Idle")->time, 0.5f);
    f.anim.Play("Shoot");
    EXPECT_EQ(f.playing(), "Shoot");
    EXPECT_FLOAT_EQ(f.anim.state("Idle")->time, 0.0f);  // stopped clips rewind
    // Play has no fade: the new clip has full weight at once.
    EXPECT_FLOAT_EQ(f.anim.state("Shoot")->weight(), 1.0f);
}

TEST(Animation, CrossFadeBlendsWeightsLinearlyOverTheFade) {
    PlayerFixture f;
    f.anim.addClip("Idle", 10.0f, eng::WrapMode::Loop);
    // Both clips last 10 s, far longer than the fade, so neither can end or wrap while the weights
    // are checked.
    f.anim.addClip("Bolt", 10.0f);
    f.anim.Play("Idle");
    // Moves Idle off zero first; otherwise its zero time at the end of the test would not prove
    // that it was rewound.
    f.frames(1);
    f.anim.CrossFade("Bolt", 1.0f);
    const eng::AnimationState& idle = *f.anim.state("Idle");
    const eng::AnimationState& bolt = *f.anim.state("Bolt");

    EXPECT_FLOAT_EQ(idle.weight(), 1.0f);  // start
    EXPECT_FLOAT_EQ(bolt.weight(), 0.0f);
    EXPECT_EQ(f.playing(), "Idle+Bolt");

    f.frames(2);  // middle
    EXPECT_FLOAT_EQ(idle.weight(), 0.5f);
    EXPECT_FLOAT_EQ(bolt.weight(), 0.5f);
    EXPECT_FLOAT_EQ(bolt.time, 0.5f);  // the new clip started from its beginning

    f.frames(2);  // end: the old clip has faded out and stopped
    EXPECT_FLOAT_EQ(bolt.weight(), 1.0f);
    EXPECT_FALSE(bolt.fading());
    EXPECT_EQ(f.playing(), "Bolt");
    EXPECT_FLOAT_EQ(idle.time, 0.0f);
}

TEST(Animation, CrossFadeFollowsTheTimeScale) {
    PlayerFixture f;
    f.anim.addClip("Idle", 10.0f, eng::WrapMode::Loop);
    f.anim.addClip("Run", 10.0f, eng::WrapMode::Loop);
    f.anim.Play("Idle");
    f.anim.CrossFade("Run", 1.0f);
    f.engine.time().setTimeScale(0.5f);
    f.frames(2);  // 0.25 s of game time
    // The fade runs on game time: two frames at half scale are 0.25 s of a 1 s fade. On unscaled
    // time the weight would be 0.5.
    EXPECT_FLOAT_EQ(f.anim.state("Run")->weight(), 0.25f);
}

TEST(Animation, QueuedClipsStartWhenTheCurrentOneEnds) {
    PlayerFixture f;
    f.anim.addClip("A", 0.5f);
    f.anim.addClip("B", 0.5f);
    f.anim.addClip("C", 1.0f, eng::WrapMode::Loop);
    f.anim.Play("A");
    f.anim.PlayQueued("B");
    f.anim.PlayQueued("C");
    std::string seen;
    for (int i = 0; i < 6; ++i) {
        f.frames(1);
        seen += f.playing() + " ";
    }
    // A reaches its 0.5 s end in the second frame and B starts in that same frame, so no "-"
    // appears between clips. B ends two frames later, in the fourth, and hands over to C, which
    // loops on with the queue empty.
    EXPECT_EQ(seen, "A B B C C C ");
    EXPECT_EQ(f.anim.queuedCount(), 0u);
}

TEST(Animation, QueueAfterALoopStartsAtItsWrapAndAfterNothingAtOnce) {
    PlayerFixture f;
    f.anim.addClip("Run", 1.0f, eng::WrapMode::Loop);
    f.anim.addClip("Idle", 1.0f, eng::WrapMode::Loop);
    f.anim.PlayQueued("Idle");  // nothing plays: starts now
    EXPECT_EQ(f.playing(), "Idle");

    f.anim.Play("Run");
    f.anim.PlayQueued("Idle");
    std::string seen;
    for (int i = 0; i < 5; ++i) {
        f.frames(1);
        seen += f.playing() + " ";
    }
    // The 1 s Run loop wraps in the fourth frame, and that is where the queued clip takes over.
    EXPECT_EQ(seen, "Run Run Run Idle Idle ");

    f.anim.PlayQueued("Run");
    f.anim.Play("Idle");  // Play drops the queue
    // Eight frames are 2 s, two lengths of the Idle loop. A Run left in the queue would have taken
    // over at the first wrap.
    f.frames(8);
    EXPECT_EQ(f.playing(), "Idle");
}

TEST(Animation, AQueuedClipDoesNotWaitForOneStillFadingOut) {
    PlayerFixture f;
    f.anim.addClip("idle", 10.0f, eng::WrapMode::Loop);
    f.anim.addClip("shot", 0.5f, eng::WrapMode::Once);
    f.anim.addClip("reload", 1.0f, eng::WrapMode::Once);
    f.anim.Play("idle");
    f.frames(1);
    // After three frames the 0.5 s shot is over, but the 2 s fade is not half done, so idle still
    // plays with some weight. Waiting for idle to wrap would hold the reload back for most of its
    // 10 s.
    f.anim.CrossFade("shot", 2.0f);
    f.frames(3);  // the shot has ended; idle is still fading out
    f.anim.PlayQueued("reload");
    f.frames(1);
    EXPECT_TRUE(f.anim.isPlaying("reload"));
}

TEST(Animation, DefaultClipPlaysOnStartAndUnknownNamesAreReported) {
    eng::Engine engine(3);
    // The batch stays open while the clip and the default are set, so the player has both when it
    // wakes.
    engine.beginBatch();
    auto& anim = engine.createObject("LevelButton").addComponent<eng::Animation>();
    anim.addClip("Pulse", 1.0f, eng::WrapMode::Loop);
    anim.setDefaultClip("Pulse");
    engine.endBatch();
    engine.tick(kFrame);
    EXPECT_TRUE(anim.isPlaying("Pulse"));
    EXPECT_EQ(anim.defaultClipName(), "Pulse");

    // Each of these three calls logs one report and changes nothing: Pulse stays the default and
    // goes on playing.
    anim.setDefaultClip("Missing");
    anim.Play("Missing");
    anim.CrossFade("Missing", 0.5f);
    EXPECT_EQ(anim.defaultClipName(), "Pulse");
    EXPECT_TRUE(anim.isPlaying("Pulse"));
    EXPECT_EQ(engine.log().count("names no clip 'Missing'"), 3u);
    EXPECT_EQ(anim.state("Missing"), nullptr);

    anim.Stop();
    EXPECT_FALSE(anim.isPlaying());
}

TEST(Animation, DisabledPlayerHoldsItsClips) {
    PlayerFixture f;
    f.anim.addClip("Pulse", 2.0f, eng::WrapMode::Loop);
    f.anim.Play("Pulse");
    f.frames(1);
    f.anim.setEnabled(false);
    f.frames(3);
    // Still the 0.25 s from the one enabled frame; with the three later frames counted it would be
    // 1 s.
    EXPECT_FLOAT_EQ(f.anim.state("Pulse")->time, 0.25f);
}

TEST(Animation, ContentConfiguresClipsAndReportsBadOnes) {
    eng::registerAnimationKinds();
    const auto& registry = eng::ComponentRegistry::global();
    eng::Engine engine(1);
    auto& anim = engine.createObject("Dino").addComponent<eng::Animation>();

    // An empty string from setField means the value was accepted. Death leaves out its wrap mode
    // and gets Once; Walk leaves out its length and gets 1 s.
    auto err = registry.setField(anim, "clips", nlohmann::json::parse(R"([{"name": "Death", "length": 2.5},
                                                           {"name": "Walk", "wrapMode": "loop", "speed": 1.5}])"));
    EXPECT_EQ(err, "");
    ASSERT_NE(anim.state("Walk"), nullptr);
    EXPECT_EQ(anim.state("Death")->wrapMode, eng::WrapMode::Once);
    EXPECT_FLOAT_EQ(anim.state("Death")->length, 2.5f);
    EXPECT_EQ(anim.state("Walk")->wrapMode, eng::WrapMode::Loop);
    EXPECT_FLOAT_EQ(anim.state("Walk")->length, 1.0f);
    EXPECT_FLOAT_EQ(anim.state("Walk")->speed, 1.5f);

    // Each bad value is paired with a piece of the message it must cause. The message must also
    // name the field, so that whoever edits the content can find it.
    const struct {
        const char* json;
        const char* fragment;
    } bad[] = {
        {R"([{"name": "X", "wrapMode": "pingpong"}])", "'pingpong' is not one of once, loop, clamp"},
        {R"([{"length": 1}])", "missing \"name\""},
        {R"([{"name": "X", "length": -1}])", "must not be negative"},
        {R"(["Idle"])", "expected a clip object"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.json);
        err = registry.setField(anim, "clips", nlohmann::json::parse(b.json));
        EXPECT_NE(err.find(b.fragment), std::string::npos) << err;
        EXPECT_NE(err.find("clips"), std::string::npos) << err;
    }
    EXPECT_NE(anim.state("Walk"), nullptr);  // a refused value leaves the clips as they were
}

}  // namespace
