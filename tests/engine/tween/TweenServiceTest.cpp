/*
 * Drives the tween service through whole engine frames and reads the results off the targets. A
 * typical test starts a tween on a transform, image or canvas group, steps a known number of
 * frames, and compares the value with the fraction of the duration that has passed. Completion
 * callbacks are tied to an owner component, so tests can remove the owner, the target or the tween
 * separately. A second fixture leaves the service uncreated until a component asks for it in the
 * middle of a frame.
 */
#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

// Frames of 1/8 s: exact in binary, so tween times land on frame boundaries.
constexpr double kFrame = 0.125;

// The component completion callbacks serve: a HUD or menu that closes with its scene.
class Hud : public eng::Component {};

// Members are initialised in declaration order, so the engine has to stay first: the references
// below it are taken from it. The image and the canvas group share one object while the cube
// stands alone, which lets the cancel tests tell a whole object from a single component.
class TweenTest : public ::testing::Test {
protected:
    // At the normal time scale, eight frames make one second.
    void frames(int n) { engine.runFrames(n, kFrame); }

    eng::Engine engine{3};
    Hud& hud = engine.createObject("Hud").addComponent<Hud>();
    eng::TweenService& tweens = engine.service<eng::TweenService>();
    eng::GameObject& cube = engine.createObject("Cube");
    eng::GameObject& panel = engine.createObject("Panel");
    eng::Image& image = panel.addComponent<eng::Image>();
    eng::CanvasGroup& group = panel.addComponent<eng::CanvasGroup>();
};

TEST_F(TweenTest, DelaysAndDurationsEndOnTheFrameGameTimeReachesThem) {
    // 1/50 s frames are not exact in binary: the sum of the frames may fall just short.
    int delayed = 0, long_ = 0;
    // A fade of zero length is due the moment its delay ends: 50 frames of 0.02 s make 1 s, so it
    // must complete on frame 50 even if the summed time is a hair under.
    tweens.fadeTo(image, 0.0f, 0.0f).setDelay(1.0f).onComplete(hud, [&] { ++delayed; });
    tweens.moveTo(cube.transform(), {1, 0, 0}, 60.0f).onComplete(hud, [&] { ++long_; });
    engine.runFrames(50, 0.02);
    EXPECT_EQ(delayed, 1);
    EXPECT_FLOAT_EQ(image.alpha(), 0.0f);
    // 50 + 2950 = 3000 frames, 60 s in all, where far more rounding has built up.
    engine.runFrames(2950, 0.02);
    EXPECT_EQ(long_, 1);
}

TEST_F(TweenTest, MoveRunsOverItsDurationAndCompletesOnce) {
    cube.transform().setPosition({0, 2, 0});
    int completed = 0;
    // Eight units in eight frames is one unit per frame, so x is 2 after two frames and 4 after
    // four.
    tweens.moveTo(cube.transform(), {8, 2, 0}, 1.0f).onComplete(hud, [&] { ++completed; });
    frames(2);
    EXPECT_NEAR(cube.transform().position().x, 2.0f, 1e-5f);
    frames(2);
    EXPECT_NEAR(cube.transform().position().x, 4.0f, 1e-5f);
    EXPECT_EQ(completed, 0);
    frames(4);
    EXPECT_EQ(cube.transform().position(), glm::vec3(8, 2, 0)) << "the end value is reached exactly";
    EXPECT_EQ(completed, 1);
    frames(4);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(TweenTest, EachPropertyIsHalfwayAtHalfTime) {
    auto& t = cube.transform();
    auto& parent = engine.createObject("Parent");
    parent.transform().setPosition({100, 0, 0});
    // With false the cube keeps its local position rather than its world position, so under this
    // parent its world x becomes 100. The local move must then leave that x alone.
    t.setParent(&parent.transform(), false);
    image.setAlpha(1.0f);
    group.alpha = 0.0f;

    tweens.moveLocalTo(t, {0, 0, 4}, 1.0f);
    tweens.rotateLocalTo(t, eng::eulerDegrees({0, 90, 0}), 1.0f);
    tweens.fadeTo(image, 0.0f, 1.0f);
    tweens.fadeTo(group, 1.0f, 1.0f).setEase(eng::Ease::InOutQuad);
    frames(4);
    EXPECT_NEAR(t.localPosition().z, 2.0f, 1e-5f);
    EXPECT_NEAR(t.position().x, 100.0f, 1e-4f);
    EXPECT_NEAR(t.localEulerAngles().y, 45.0f, 1e-3f);
    EXPECT_NEAR(image.alpha(), 0.5f, 1e-6f);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-6f);
    frames(2);  // three quarters: the eased fade has caught up more than the linear one
    EXPECT_NEAR(image.alpha(), 0.25f, 1e-6f);
    // In-out-quad at 0.75 is 1 - 2 × 0.25² = 0.875, while the linear fade from 1 to 0 stands at
    // 0.25.
    EXPECT_NEAR(group.alpha, 0.875f, 1e-6f);
}

TEST_F(TweenTest, LookAtTurnsTowardThePointSeenAtTheStart) {
    auto& t = cube.transform();
    t.setPosition({0, 0, 0});  // facing +z
    tweens.lookAt(t, {10, 0, 0}, 1.0f);
    frames(4);
    const glm::vec3 half = t.forward();
    EXPECT_NEAR(half.x, half.z, 1e-4f) << "halfway between +z and +x";
    // Halfway, x and z are both about 0.707. The comparison above would also pass with both at 0,
    // which this line rules out.
    EXPECT_GT(half.x, 0.6f);
    frames(4);
    EXPECT_NEAR(t.forward().x, 1.0f, 1e-4f);
}

TEST_F(TweenTest, DelayWaitsThenStartsFromTheValueAtThatMoment) {
    group.alpha = 0.0f;
    int completed = 0;
    tweens.fadeTo(group, 1.0f, 1.0f).setDelay(1.25f).onComplete(hud, [&] { ++completed; });
    frames(5);  // 0.625 s: still waiting
    EXPECT_EQ(group.alpha, 0.0f);
    group.alpha = 0.5f;  // someone else moves it during the wait
    frames(5);           // 1.25 s: the delay ends on this frame
    EXPECT_EQ(group.alpha, 0.5f);
    frames(4);  // half of the fade
    // Halfway from 0.5 to 1 is 0.75. Had the start value been taken when the tween was made, this
    // would read 0.5.
    EXPECT_NEAR(group.alpha, 0.75f, 1e-6f);
    frames(4);
    EXPECT_EQ(group.alpha, 1.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DelayLeftOverInAFrameCountsTowardTheTween) {
    cube.transform().setPosition({0, 0, 0});
    // The delay uses 1/16 s of the first 1/8 s frame; the other 1/16 s already moves the cube.
    tweens.moveTo(cube.transform(), {1, 0, 0}, 0.5f).setDelay(0.0625f);  // ends mid-frame
    frames(1);
    EXPECT_NEAR(cube.transform().position().x, 0.125f, 1e-5f);  // 1/16 s of 1/2 s
}

TEST_F(TweenTest, PingPongRunsBackAndForthUntilCancelled) {
    image.setAlpha(1.0f);
    bool completed = false;
    const auto id = tweens.fadeTo(image, 0.5f, 0.75f).setPingPong().onComplete(hud, [&] { completed = true; }).id();
    struct Step {
        int frames;
        float alpha;
    };
    // 0.75 s per leg = 6 frames.
    for (const Step s : {Step{3, 0.75f}, Step{3, 0.5f}, Step{3, 0.75f}, Step{3, 1.0f}, Step{6, 0.5f}, Step{42, 1.0f}}) {
        frames(s.frames);
        EXPECT_NEAR(image.alpha(), s.alpha, 1e-5f) << "at " << engine.time().time() << " s";
    }
    EXPECT_FALSE(completed);
    EXPECT_TRUE(tweens.isRunning(id));
    // Two frames into a leg, so the cancel lands between the end values and a jump to either would
    // show.
    frames(2);
    // Cancelling by object also finds tweens on its components: the fade targets the image, not
    // the panel itself.
    EXPECT_EQ(tweens.cancelAll(panel), 1);
    const float held = image.alpha();
    frames(10);
    EXPECT_EQ(image.alpha(), held);
    EXPECT_FALSE(tweens.isRunning(id));
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, CancelStopsAtTheCurrentValueAndOnlyHitsItsTarget) {
    cube.transform().setPosition({0, 0, 0});
    image.setAlpha(0.0f);
    bool moveCompleted = false;
    tweens.moveTo(cube.transform(), {8, 0, 0}, 1.0f).onComplete(hud, [&] { moveCompleted = true; });
    tweens.fadeTo(image, 1.0f, 1.0f);
    tweens.fadeTo(group, 0.0f, 1.0f);
    frames(4);
    EXPECT_EQ(tweens.cancelAll(cube), 1);
    // The cast chooses the overload for one component, which leaves the group's fade on the same
    // object running.
    EXPECT_EQ(tweens.cancelAll(static_cast<const eng::Component&>(image)), 1) << "the group's fade runs on";
    frames(4);
    EXPECT_NEAR(cube.transform().position().x, 4.0f, 1e-5f);
    EXPECT_NEAR(image.alpha(), 0.5f, 1e-6f);
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_FALSE(moveCompleted);
    EXPECT_EQ(tweens.cancelAll(cube), 0);
}

TEST_F(TweenTest, ATweenWhoseTargetIsRemovedEndsQuietly) {
    bool completed = false;
    // A ping-pong tween has no end of its own, so the count of 0 below can come about only through
    // the loss of its target.
    tweens.fadeTo(image, 0.0f, 1.0f).setPingPong();
    tweens.moveTo(cube.transform(), {1, 1, 1}, 1.0f).onComplete(hud, [&] { completed = true; });
    frames(2);
    engine.destroy(panel);
    engine.destroy(cube);
    frames(20);
    EXPECT_EQ(tweens.runningCount(), 0u);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(engine.log().contains("error"));
}

TEST_F(TweenTest, GameTimeDrivesTweens) {
    group.alpha = 1.0f;
    tweens.fadeTo(group, 0.0f, 1.0f);
    engine.time().setTimeScale(0.0f);
    frames(20);
    EXPECT_EQ(group.alpha, 1.0f) << "frozen while the time scale is 0";
    engine.time().setTimeScale(0.5f);
    // Eight frames of 1/8 s at scale 0.5 advance the fade by half of its 1 s duration.
    frames(8);  // 1 s of real time is 0.5 s of game time
    EXPECT_NEAR(group.alpha, 0.5f, 1e-6f);
}

TEST_F(TweenTest, AZeroLengthTweenJumpsToItsEndEvenWhileFrozen) {
    image.setAlpha(0.0f);
    int completed = 0;
    tweens.fadeTo(image, 1.0f, 0.0f).onComplete(hud, [&] { ++completed; });
    // Game time does not advance at all in the next frame, so the tween must finish without
    // needing any elapsed time.
    engine.time().setTimeScale(0.0f);
    frames(1);
    EXPECT_EQ(image.alpha(), 1.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ACompletionCallbackMayChainTheNextTween) {
    cube.transform().setPosition({0, 0, 0});
    // The callback adds a tween while the service is completing another. The new one does not move
    // in the frame that makes it: the cube is at exactly (1, 0, 0) after frame four, and two
    // frames later a quarter second of the half second gives y = 0.5.
    tweens.moveTo(cube.transform(), {1, 0, 0}, 0.5f).onComplete(hud, [&] {
        tweens.moveTo(cube.transform(), {1, 1, 0}, 0.5f);
    });
    frames(4);
    EXPECT_EQ(cube.transform().position(), glm::vec3(1, 0, 0));
    frames(2);
    EXPECT_NEAR(cube.transform().position().y, 0.5f, 1e-5f);
}

TEST_F(TweenTest, ACompletionWhoseOwnerIsGoneIsDropped) {
    // A fade-out whose HUD was closed before it ended, at frame end or at once.
    auto& closing = engine.createObject("Pause").addComponent<Hud>();
    auto& gone = engine.createObject("Gone").addComponent<Hud>();
    int closingCalls = 0, goneCalls = 0, kept = 0;
    tweens.fadeTo(image, 0.0f, 0.5f).onComplete(closing, [&] { ++closingCalls; });
    tweens.fadeTo(group, 0.0f, 0.5f).onComplete(gone, [&] { ++goneCalls; });
    tweens.moveTo(cube.transform(), {1, 0, 0}, 0.5f).onComplete(hud, [&] { ++kept; });
    engine.destroy(closing.gameObject());
    // Unlike destroy above, this removes the owner before any frame runs, so both timings are
    // covered against the same fades.
    engine.destroyImmediate(gone.gameObject());
    frames(4);
    EXPECT_EQ(closingCalls + goneCalls, 0);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(image.alpha(), 0.0f) << "the tween itself runs on to its end";
}

TEST_F(TweenTest, AHandleReadsEmptyOnceItsTweenHasEnded) {
    struct Case {
        const char* what;
        // Ends the tween in one particular way; it gets both the handle and the target, and each
        // case uses what it needs.
        std::function<void(eng::TweenHandle&, eng::GameObject&)> end;
    };
    const Case cases[] = {
        {"completed", [&](eng::TweenHandle&, eng::GameObject&) { frames(4); }},
        {"cancelled through the handle", [&](eng::TweenHandle& h, eng::GameObject&) { h.cancel(); }},
        {"cancelled through the service", [&](eng::TweenHandle& h, eng::GameObject&) { tweens.cancel(h->id()); }},
        {"its target removed",
         [&](eng::TweenHandle&, eng::GameObject& target) {
             engine.destroy(target);
             // The removal takes effect with the frame, so one has to run before the handle is
             // read.
             frames(1);
         }},
    };
    EXPECT_FALSE(eng::TweenHandle{}) << "a default handle is empty";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new target for each case, since one of them destroys it.
        auto& target = engine.createObject("Target");
        eng::TweenHandle handle = tweens.moveTo(target.transform(), {1, 0, 0}, 0.5f).setEase(eng::Ease::OutQuad);
        // Gets the tween under way first, so the handle is seen full before the case empties it.
        frames(1);
        ASSERT_TRUE(handle);
        EXPECT_TRUE(tweens.isRunning(handle->id()));
        c.end(handle, target);
        EXPECT_FALSE(handle);
        EXPECT_EQ(handle.get(), nullptr);
        handle.cancel();  // harmless once empty
    }
}

// The first tween of a run, made mid-frame by the call that also makes the service, advances in
// that frame like any later one, and so ends on time.
class FirstTweenTest : public ::testing::Test {
protected:
    // The tween service is deliberately not requested here, as TweenTest does in its members;
    // doing so would remove the situation under test.
    eng::Engine engine{3};
};

class Fader : public eng::Component {
public:
    // Must be set before the first frame, because Update dereferences it without a check.
    eng::Image* image = nullptr;
    void Update() override {
        if (made) return;
        made = true;
        // Passing itself as owner ties the callback to this component: the captured `this` is not
        // used once the component is gone.
        engine().service<eng::TweenService>().fadeTo(*image, 0.0f, 0.5f).onComplete(*this, [this] {
            doneAt = time().time();
        });
    }
    bool made = false;
    // Negative until the callback runs, so a fade that never completes cannot be mistaken for one
    // that ended at time 0.
    double doneAt = -1.0;
};

TEST_F(FirstTweenTest, TheFirstTweenOfARunEndsOnTheFrameItIsDue) {
    auto& panel = engine.createObject("Panel");
    auto& fader = panel.addComponent<Fader>();
    fader.image = &panel.addComponent<eng::Image>();
    engine.runFrames(2, kFrame);  // made in frame 1: 1/8 s done by its end
    // Two of the fade's four frames are done. Had the frame that made it not counted, alpha would
    // still be 0.75.
    EXPECT_NEAR(fader.image->alpha(), 0.5f, 1e-5f);
    engine.runFrames(2, kFrame);
    EXPECT_DOUBLE_EQ(fader.doneAt, 0.5);
    EXPECT_EQ(fader.image->alpha(), 0.0f);
}

}  // namespace
