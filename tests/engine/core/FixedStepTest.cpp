/*
 * Checks how the engine turns frame lengths into fixed steps and keeps its game, fixed and real
 * clocks in agreement. Small components count the steps or watch the clock from inside the
 * callbacks, while the tests drive the engine with chosen frame lengths and compare totals. Step
 * length, cap and time scale are set on the engine's time before the frames they should affect.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {
class Stepper : public eng::Component {
public:
    int steps = 0;
    float seenDelta = 0.0f;
    void FixedUpdate() override {
        ++steps;
        seenDelta = time().deltaTime();
    }
};

// Step and frame lengths are in seconds; the step is a float because the engine's setter and
// deltaTime are compared with it as such.
struct StepCase {
    float step;
    double frame;
    int frames;
    int expectedSteps;
};
}  // namespace

class FixedSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedSteps, RunAsManyStepsAsGameTimeOwes) {
    const StepCase c = GetParam();
    eng::Engine engine;
    engine.time().setFixedDeltaTime(c.step);
    auto& s = engine.createObject("s").addComponent<Stepper>();
    engine.runFrames(c.frames, c.frame);
    EXPECT_EQ(s.steps, c.expectedSteps);
    EXPECT_FLOAT_EQ(s.seenDelta, c.step) << "deltaTime reads the step length inside a step";
}

// Each row covers one second of game time. In the first, a frame is shorter than a step, so 60
// frames yield 50 steps and some frames run none; in the last, each frame owes five. The counts
// are exact, so rounding may not lose or add a step.
INSTANTIATE_TEST_SUITE_P(OneSecond, FixedSteps,
                         ::testing::Values(StepCase{0.02f, 1.0 / 60.0, 60, 50}, StepCase{0.02f, 1.0 / 50.0, 50, 50},
                                           StepCase{0.0002f, 1.0 / 1000.0, 1000, 5000}));

TEST(FixedSteps, PerTickCapDropsTheRestOfTheDebt) {
    eng::Engine engine;
    engine.time().setFixedDeltaTime(0.0002f);  // left over from slow motion
    engine.time().setMaxFixedStepsPerTick(100);
    auto& s = engine.createObject("s").addComponent<Stepper>();
    engine.runFrames(60, 1.0 / 60.0);  // each frame owes ~83 steps: under the cap
    EXPECT_NEAR(s.steps, 5000, 60);
    s.steps = 0;
    engine.runFrames(10, 0.1);  // each frame owes 500 steps: capped at 100
    // Ten frames at 100 steps each. The other 400 owed by each frame are dropped, not carried
    // over.
    EXPECT_EQ(s.steps, 1000);
}

namespace {
// Notes the clock readings inside each step, and whether game time ever ran backwards.
class ClockWatcher : public eng::Component {
public:
    // Starts below zero so that the first reading cannot look like a step backwards.
    double lastSeen = -1.0;
    bool ranBackwards = false;
    void FixedUpdate() override { see(); }
    void Update() override { see(); }
    // Shared by both handlers, so a reading in Update is also compared with the last fixed step
    // before it. The small margin absorbs rounding.
    void see() {
        const double now = time().time();
        if (now + 1e-12 < lastSeen) ranBackwards = true;
        lastSeen = now;
    }
};
}  // namespace

// Dropping the steps' debt drops it from game time too, so game time and fixed time stay
// within a step of each other, whatever the cap and the frame length.
TEST(FixedSteps, TheCapDropsTheSameDebtFromGameTime) {
    const struct {
        const char* label;
        int cap;
        float step;
        double frame;
    } cases[] = {
        {"cap of 1, long frames", 1, 0.02f, 0.1},
        {"cap of 3, 1/3 s frames", 3, 0.02f, 1.0 / 3.0},
        {"tiny step", 100, 0.0002f, 0.05},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        eng::Engine engine;
        engine.time().setFixedDeltaTime(c.step);
        engine.time().setMaxFixedStepsPerTick(c.cap);
        auto& w = engine.createObject("w").addComponent<ClockWatcher>();
        for (int i = 0; i < 40; ++i) {
            engine.tick(c.frame);
            // Game time may lead fixed time only by the part of a step not yet run. With a cap of
            // 1, a 0.1 s frame owes five steps and runs one, so game time must give up the rest.
            const double drift = engine.time().time() - engine.time().fixedTime();
            EXPECT_GE(drift, -1e-9);
            EXPECT_LE(drift, c.step + 1e-9) << "frame " << i;
        }
        EXPECT_FALSE(w.ranBackwards);
        EXPECT_GT(engine.time().unscaledTime(), engine.time().time()) << "real time keeps the whole frames";
    }
}

TEST(FixedSteps, TimeScaleScalesGameTimeButNotRealTime) {
    eng::Engine engine;
    auto& s = engine.createObject("s").addComponent<Stepper>();
    engine.time().setTimeScale(0.25f);
    // 100 frames of 0.02 s are 2 s of real time and, at a quarter speed, 0.5 s of game time, which
    // holds 25 steps of 0.02 s.
    engine.runFrames(100, 0.02);
    EXPECT_NEAR(engine.time().time(), 0.5, 1e-9);
    EXPECT_NEAR(engine.time().unscaledTime(), 2.0, 1e-9);
    EXPECT_EQ(s.steps, 25);
    // At scale zero no game time passes, so no steps fall due and the count stays at 25.
    engine.time().setTimeScale(0.0f);
    engine.runFrames(10, 0.02);
    EXPECT_EQ(s.steps, 25);
    EXPECT_FLOAT_EQ(engine.time().deltaTime(), 0.0f);
    // A negative scale is raised to zero, so time cannot run backwards.
    engine.time().setTimeScale(-3.0f);
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.0f);
}
