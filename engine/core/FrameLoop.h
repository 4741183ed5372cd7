#pragma once
// One tick of the loop, in the order the game's timing relies on:
//   1. frame start: real time advances by the whole frame, game time by the frame (capped at
//      Time::maximumDeltaTime) x the time scale; services' frameStart (input); a pending
//      scene switch is applied; components waiting for Start get it;
//   2. fixed steps, as many as the game time owes (capped per tick; the debt beyond the cap
//      is dropped from game time too, see Time): FixedUpdate of every component, then each
//      service's fixedStep (physics integration, trigger contacts); Start for components
//      that appeared in a step runs before the next step;
//   3. Start for components that appeared during the steps; Update; services' afterUpdate;
//   4. timed routines that are due, then delayed calls that are due;
//   5. LateUpdate; services' afterLateUpdate;
//   6. OnGUI, twice: the interface's layout pass, then its drawing pass (what counts time per
//      pass, such as RandomActivation, counts two passes a frame);
//   7. frame end: timed removals that are due, then the removals of the frame (closed over
//      what they cause), a requested scene load, the removals that load caused; memory of
//      what was removed is freed; services' endOfFrame (the save store writes).
// Services run each hook in their declared order (see EngineService).
#include "engine/core/DelayedCalls.h"

namespace eng {

class Log;
class RoutineScheduler;
class SceneManager;
class SceneObjects;
class ServiceRegistry;
class Time;

class FrameLoop {
public:
    static constexpr int kInterfacePassesPerFrame = 2;

    FrameLoop(Time& time, Log& log, ServiceRegistry& services, SceneManager& scenes, SceneObjects& objects,
              RoutineScheduler& routines, DelayedCalls& calls, DelayedCalls::Caller call);

    // One frame of `realSeconds` (a negative or non-finite length is logged and counts as 0).
    void tick(double realSeconds);

private:
    void advanceClocks(double realSeconds);
    void runFixedSteps();
    void endOfFrame();

    Time& time_;
    Log& log_;
    ServiceRegistry& services_;
    SceneManager& scenes_;
    SceneObjects& objects_;
    RoutineScheduler& routines_;
    DelayedCalls& calls_;
    DelayedCalls::Caller call_;
};

}  // namespace eng
