/*
 * Tests coroutine routines and delayed calls against the engine's clocks and against removal of
 * their owner. A helper component notes the clock when a wait ends and counts its steps and calls,
 * while a fixture supplies an engine that has already run one frame. The tests then tick by fixed
 * steps and compare those notes with the expected times and counts. Routines stop when their
 * object is deactivated, whereas delayed calls carry on; both end when the component is removed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace {

// Records the game time, real time and frame at which its waits end.
class Waiter : public eng::Component {
public:
    // Empty means that the wait has not ended, which a plain 0 could not tell apart from a time.
    std::optional<double> realDoneAt, gameDoneAt;
    std::optional<std::int64_t> frameDoneAt;
    int delayedCalls = 0;
    std::optional<double> delayedAt;
    int steps = 0;
    // Counts steps and calls outside the component, so a test can see one that reaches a
    // removed component without reading the component's freed memory.
    int* tally = nullptr;

    // Whatever follows the co_await runs in the frame that ends the wait, so the clock read there
    // is the moment of resumption.
    eng::Routine WaitReal(double seconds) {
        co_await eng::WaitForSecondsRealtime{seconds};
        realDoneAt = time().unscaledTime();
    }
    eng::Routine WaitGame(double seconds) {
        co_await eng::WaitForSeconds{seconds};
        gameDoneAt = time().time();
    }
    eng::Routine WaitFrame() {
        co_await eng::NextFrame{};
        frameDoneAt = time().frameCount();
    }
    // Has no end of its own, so it runs until something stops it. The count goes up before the
    // wait, which is why starting it already gives one step.
    eng::Routine Count() {
        for (;;) {
            ++steps;
            if (tally) ++*tally;
            co_await eng::NextFrame{};
        }
    }
    void Ping() {
        ++delayedCalls;
        if (tally) ++*tally;
        delayedAt = time().time();
    }
};

// Names are needed for operations that tests start by text. The wait routines are passed as
// routine objects and need no entry.
void registerWaiter() {
    eng::ComponentRegistry::global().add<Waiter>("TestWaiter").op("Ping", &Waiter::Ping).op("Count", &Waiter::Count);
}

// The engine must stay the first member, because the two references are initialised from it in
// order of declaration. They dangle once a test removes what they refer to.
struct Fixture {
    eng::Engine engine;
    eng::GameObject& obj = engine.createObject("waiter");
    Waiter& w = obj.addComponent<Waiter>();
    Fixture() { engine.tick(0.02); }  // started, clocks at 0.02
};

constexpr double kFrame = 0.02;

}  // namespace

// The parameter is the time scale.
class RoutineClocks : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override { registerWaiter(); }
};

TEST_P(RoutineClocks, RealWaitsIgnoreTheScaleGameDelaysStretchFramesAreFrames) {
    const float scale = GetParam();
    Fixture f;
    f.engine.time().setTimeScale(scale);
    // The fixture has already moved the clocks, so waits are measured from these readings and not
    // from zero.
    const double realStart = f.engine.time().unscaledTime();
    const double gameStart = f.engine.time().time();
    const auto frameStart = f.engine.time().frameCount();
    f.w.startRoutine(f.w.WaitReal(5.0));
    f.w.startRoutine(f.w.WaitGame(3.0));
    f.w.startRoutine(f.w.WaitFrame());
    // At scale 0.01 a game delay of 3 s takes 300 real seconds, or 15000 frames of 0.02 s, which
    // fits in the 20000 frames run below.
    f.w.invoke("Ping", 3.0);

    f.engine.tick(kFrame);
    ASSERT_TRUE(f.w.frameDoneAt.has_value());
    EXPECT_EQ(*f.w.frameDoneAt, frameStart + 1);

    // 400 real seconds of frames: enough for every wait at scale 0.01 and beyond.
    for (int i = 0; i < 20000; ++i) f.engine.tick(kFrame);

    ASSERT_TRUE(f.w.realDoneAt.has_value());
    // A wait can end only on a frame, so it may run up to one frame late, between 5.0 and 5.02 s.
    // The tiny margin absorbs rounding in the summed clock.
    EXPECT_NEAR(*f.w.realDoneAt - realStart, 5.0, kFrame + 1e-9);
    EXPECT_GE(*f.w.realDoneAt - realStart, 5.0 - 1e-9);

    // At scale zero the game waits can never end, so the checks below, which need their end times,
    // are left out.
    if (scale == 0.0f) {
        EXPECT_FALSE(f.w.gameDoneAt.has_value()) << "game time is frozen";
        EXPECT_EQ(f.w.delayedCalls, 0);
        return;
    }
    ASSERT_TRUE(f.w.gameDoneAt.has_value());
    ASSERT_TRUE(f.w.delayedAt.has_value());
    // Lateness in game time is one scaled frame: 0.0002 s at scale 0.01.
    const double gameFrame = kFrame * scale;
    EXPECT_NEAR(*f.w.gameDoneAt - gameStart, 3.0, gameFrame + 1e-9);
    EXPECT_NEAR(*f.w.delayedAt - gameStart, 3.0, gameFrame + 1e-9);
    EXPECT_EQ(f.w.delayedCalls, 1);
}

INSTANTIATE_TEST_SUITE_P(Scales, RoutineClocks, ::testing::Values(1.0f, 0.01f, 0.0f));

TEST(Routines, StopWithTheirObjectAndStartAfreshLater) {
    registerWaiter();
    Fixture f;
    f.w.startRoutine("Count");
    f.engine.runFrames(3, kFrame);
    // One step at the start and one in each of three frames make 4.
    EXPECT_EQ(f.w.steps, 4);  // the first step runs at once
    f.obj.setActive(false);
    f.engine.runFrames(3, kFrame);
    EXPECT_EQ(f.w.steps, 4);
    // Deactivation ends the routine outright, so it is no longer counted as running, not merely
    // paused.
    EXPECT_EQ(f.engine.runningRoutineCount(), 0u);
    f.obj.setActive(true);
    f.engine.runFrames(3, kFrame);
    EXPECT_EQ(f.w.steps, 4) << "re-activation does not resume a stopped routine";
    f.w.startRoutine("Count");
    EXPECT_EQ(f.w.steps, 5);
}

TEST(Routines, StopByNameByHandleAndWhenTheComponentGoes) {
    registerWaiter();
    Fixture f;
    f.w.startRoutine("Count");
    // Waits far longer than the test runs, so only the stop by handle can end it.
    auto handle = f.w.startRoutine(f.w.WaitGame(100.0));
    EXPECT_TRUE(f.w.isRunning(handle));
    f.w.stopRoutine("Count");
    f.w.stopRoutine(handle);
    EXPECT_FALSE(f.w.isRunning(handle));
    const int steps = f.w.steps;
    f.engine.runFrames(2, kFrame);
    EXPECT_EQ(f.w.steps, steps);

    f.w.startRoutine("Count");
    f.engine.destroy(f.w);
    f.engine.tick(kFrame);
    // Asked of the engine, because the component no longer exists to be read.
    EXPECT_EQ(f.engine.runningRoutineCount(), 0u);
}

TEST(Routines, StartingOnAnInactiveObjectIsRefused) {
    registerWaiter();
    Fixture f;
    f.obj.setActive(false);
    // The returned handle converts to false when nothing was started.
    EXPECT_FALSE(f.w.startRoutine("Count"));
    EXPECT_TRUE(f.engine.log().contains("is inactive"));
}

TEST(DelayedCalls, RunWhileInactiveAndStopWhenCancelled) {
    registerWaiter();
    Fixture f;
    f.w.invoke("Ping", 0.1);
    f.obj.setActive(false);
    // Ten frames cover 0.2 s, well past the 0.1 s delay, so a call that wrongly repeated would
    // show as a second one.
    f.engine.runFrames(10, kFrame);
    EXPECT_EQ(f.w.delayedCalls, 1) << "delayed calls still run on an inactive object";

    // The object is still inactive here, so the repeating form is covered in that state too.
    f.w.invokeRepeating("Ping", 0.0, 0.1);
    f.engine.runFrames(25, kFrame);  // calls at 0, 0.1, ..., 0.5 after the start
    EXPECT_EQ(f.w.delayedCalls, 1 + 6);
    EXPECT_TRUE(f.w.isInvoking("Ping"));
    f.w.cancelInvoke("Ping");
    EXPECT_FALSE(f.w.isInvoking("Ping"));
    f.engine.runFrames(10, kFrame);
    // The total stays at 1 + 6: ten more frames would have brought further calls had the cancel
    // not worked.
    EXPECT_EQ(f.w.delayedCalls, 7);
}

// Every way a component can go ends its routines and calls, and its handles read empty: at once
// for a removal at once, at the end of the frame for a deferred one. The tally lives outside
// the component, so a plain build sees a call that reaches it after it has gone.
struct RemovalCase {
    const char* label;
    // True removes the object that owns the component; false removes the component alone and must
    // leave the object alive.
    bool wholeObject;
    bool atOnce;
};

TEST(DelayedCalls, NothingReachesAComponentOnceItIsRemoved) {
    registerWaiter();
    const RemovalCase cases[] = {
        {"component, deferred", false, false},
        {"component, at once", false, true},
        {"object, deferred", true, false},
        {"object, at once", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        int tally = 0;
        Fixture f;
        f.w.tally = &tally;
        f.w.invoke("Ping", 0.1);
        f.w.invokeRepeating("Ping", 0.05, 0.05);
        f.w.startRoutine("Count");  // one step at once
        EXPECT_EQ(tally, 1);
        // Both references are taken before the removal, since afterwards they are the only valid
        // way to ask whether their targets still exist.
        eng::Ref<Waiter> ref(&f.w);
        eng::Ref<eng::GameObject> objRef(&f.obj);
        eng::Component& target = f.w;
        if (c.wholeObject) {
            c.atOnce ? f.engine.destroyImmediate(f.obj) : f.engine.destroy(f.obj);
        } else {
            c.atOnce ? f.engine.destroyImmediate(target) : f.engine.destroy(target);
        }
        // A deferred removal leaves the component readable until the frame ends; an immediate one
        // empties the reference before the call returns.
        EXPECT_EQ(static_cast<bool>(ref), !c.atOnce) << "right after the call";
        f.engine.tick(kFrame);
        EXPECT_FALSE(ref) << "at the end of the frame";
        EXPECT_EQ(static_cast<bool>(objRef), !c.wholeObject);
        const int atRemoval = tally;
        // The one step from the start is always there. A deferred removal adds the step of this
        // 0.02 s frame, and no call is due yet, as the earliest comes at 0.05.
        EXPECT_EQ(atRemoval, c.atOnce ? 1 : 2) << "a deferred removal lets this frame's step run, nothing more";
        // These frames span 0.4 s, so a surviving call or routine would have several chances to
        // raise the tally.
        f.engine.runFrames(20, kFrame);  // the single call was due at 0.1, the repeats every 0.05
        EXPECT_EQ(tally, atRemoval) << "no step or call after the removal";
        EXPECT_EQ(f.engine.runningRoutineCount(), 0u);
    }
}

TEST(DelayedCalls, UnknownOperationIsReportedAndSkipped) {
    registerWaiter();
    Fixture f;
    f.w.invoke("Nope", 0.1);
    // A name that finds no operation leaves nothing pending, so no later frame tries it again.
    EXPECT_FALSE(f.w.isInvoking("Nope"));
    EXPECT_TRUE(f.engine.log().contains("no operation without parameters named 'Nope'"));
}

TEST(Routines, RealTimeWaitsCountLongFramesInFull) {
    registerWaiter();
    Fixture f;
    f.w.startRoutine(f.w.WaitReal(5.0));
    int frames = 0;
    // The frame limit keeps a wait that never ends from hanging the test.
    while (!f.w.realDoneAt && frames < 100) {
        f.engine.tick(1.0);  // longer than the 1/3 s cap on game time per frame
        ++frames;
    }
    EXPECT_EQ(frames, 5);
    // The fixture's 0.02 s plus five frames capped at 1/3 s give about 1.687 s, while the real
    // clock moved on by the full 5 s.
    EXPECT_NEAR(f.engine.time().time(), 0.02 + 5.0 / 3.0, 1e-9) << "game time is still capped per frame";
    // A NaN added to a clock would stay there through every later sum, so the step must be
    // replaced before it reaches either clock.
    f.engine.tick(std::nan(""));
    EXPECT_TRUE(f.engine.log().contains("is not a time; 0 is used"));
    EXPECT_TRUE(std::isfinite(f.engine.time().unscaledTime()));
}
