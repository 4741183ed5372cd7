#include "engine/core/FrameLoop.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObjects.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/Time.h"

namespace eng {

FrameLoop::FrameLoop(Time& time, Log& log, ServiceRegistry& services, SceneManager& scenes, SceneObjects& objects,
                     RoutineScheduler& routines, DelayedCalls& calls, DelayedCalls::Caller call)
    : time_(time),
      log_(log),
      services_(services),
      scenes_(scenes),
      objects_(objects),
      routines_(routines),
      calls_(calls),
      call_(std::move(call)) {}

void FrameLoop::tick(double realSeconds) {
    advanceClocks(realSeconds);
    services_.forEach(&EngineService::frameStart);
    scenes_.applyAtFrameStart();
    objects_.runPendingStarts();
    runFixedSteps();
    objects_.runPendingStarts();
    objects_.runPass(kPassUpdate);
    services_.forEach(&EngineService::afterUpdate);
    time_.lastAfterUpdateTime_ = time_.time_;
    routines_.runDue();
    calls_.runDue(call_);
    objects_.runPass(kPassLate);
    services_.forEach(&EngineService::afterLateUpdate);
    // The interface passes, as an immediate-mode interface runs them: layout, then drawing.
    for (int pass = 0; pass < kInterfacePassesPerFrame; ++pass) objects_.runPass(kPassGui);
    endOfFrame();
}

void FrameLoop::advanceClocks(double realSeconds) {
    if (!std::isfinite(realSeconds) || realSeconds < 0.0) {
        log_.error("tick: frame length " + std::to_string(realSeconds) + " is not a time; 0 is used");
        realSeconds = 0.0;
    }
    ++time_.frameCount_;
    // Real time advances by the whole frame; only game time is capped after a stall.
    time_.unscaledDeltaTime_ = static_cast<float>(realSeconds);
    time_.unscaledTime_ += realSeconds;
    const double scaled = std::min(realSeconds, time_.maxDelta_) * static_cast<double>(time_.timeScale_);
    time_.deltaTime_ = static_cast<float>(scaled);
    time_.time_ += scaled;
    time_.fixedOwed_ += scaled;
}

void FrameLoop::runFixedSteps() {
    int steps = 0;
    while (time_.fixedOwed_ + detail::kTimeSlack >= static_cast<double>(time_.fixedDeltaTime_)) {
        if (steps == time_.maxFixedSteps_) {
            // The rest of the debt is dropped, from game time too: the frame is shorter in game
            // time rather than physics falling behind for good (the two stay within a step).
            time_.time_ -= time_.fixedOwed_;
            time_.deltaTime_ =
                static_cast<float>(std::max(0.0, static_cast<double>(time_.deltaTime_) - time_.fixedOwed_));
            time_.fixedOwed_ = 0.0;
            break;
        }
        const double step = time_.fixedDeltaTime_;
        time_.fixedOwed_ -= step;
        time_.fixedTime_ += step;
        time_.inFixedStep_ = true;
        objects_.runPass(kPassFixed);
        services_.forEach(&EngineService::fixedStep);
        time_.inFixedStep_ = false;
        ++steps;
        objects_.runPendingStarts();
    }
    if (time_.fixedOwed_ < 0.0) time_.fixedOwed_ = 0.0;
}

void FrameLoop::endOfFrame() {
    objects_.runTimedRemovals();
    objects_.runRemovals();
    scenes_.applyAtFrameEnd();
    objects_.runRemovals();  // what the unload's or the new scene's callbacks asked to remove
    objects_.sweep();
    routines_.sweep();
    calls_.sweep();
    services_.forEach(&EngineService::endOfFrame);
}

}  // namespace eng
