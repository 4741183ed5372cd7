#pragma once
// Frame and physics time of the loop.
//
// Two clocks: real time ignores the time scale; game time advances by real time x time
// scale (0 freezes it). A frame adds at most `maximumDeltaTime` to game time; real time always
// advances by the whole frame. During a fixed step `deltaTime()` reads the fixed step length, as
// component step handlers expect. Units are seconds throughout.
#include <cstdint>

namespace eng {

class Time {
public:
    // Game (scaled) clock. Inside a fixed step it reads the time of that step.
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    double fixedTime() const { return fixedTime_; }

    // Real (unscaled) clock.
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return unscaledTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }

    // The one global time scale; the last writer in a frame wins. Negative values read as 0.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }

    // Fixed physics step, a game-time length (default 0.02 s). Lengths below 1e-6 s are raised
    // to 1e-6 s.
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds > 1e-6f ? seconds : 1e-6f; }

    // At most this many fixed steps run in one tick; the game time owed beyond them is
    // dropped, so a tiny step left over from slow motion cannot stall the loop (default 100).
    // The debt is dropped from game time as well (that frame's deltaTime is shorter), so game
    // time and fixed time never drift more than one step apart, and `time()` read inside a
    // step never runs backwards.
    int maxFixedStepsPerTick() const { return maxFixedSteps_; }
    void setMaxFixedStepsPerTick(int steps) { maxFixedSteps_ = steps > 0 ? steps : 1; }

    // A single frame never advances game time by more than this x the time scale (default
    // 1/3 s), so a stall (a breakpoint, a slow load) does not turn into a burst of game time.
    double maximumDeltaTime() const { return maxDelta_; }
    void setMaximumDeltaTime(double seconds) { maxDelta_ = seconds > 0.0 ? seconds : 1.0 / 3.0; }

    // Frames begun since start; the first frame is 1.
    std::int64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Game time at the last afterUpdate point of the loop (0 before the first frame): where a
    // service made mid-frame that advances its work in afterUpdate starts its clock (see
    // EngineService).
    double lastAfterUpdateTime() const { return lastAfterUpdateTime_; }

private:
    friend class Engine;
    friend class FrameLoop;
    friend class RoutineScheduler;
    friend class DelayedCalls;
    friend class SceneObjects;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    double fixedOwed_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    float fixedDeltaTime_ = 0.02f;
    double maxDelta_ = 1.0 / 3.0;
    int maxFixedSteps_ = 100;
    std::int64_t frameCount_ = 0;
    double lastAfterUpdateTime_ = 0.0;
    bool inFixedStep_ = false;
};

namespace detail {
// Waits and delays are compared with a little slack, so a 3 s wait over 180 frames of 1/60 s
// ends on frame 180 rather than 181 when the sum of the frame lengths rounds down.
inline constexpr double kTimeSlack = 1e-9;
}  // namespace detail

}  // namespace eng
