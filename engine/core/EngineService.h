#pragma once
// A platform layer living beside the loop (physics world, input, audio mixer, save store).
//
// Services are made on first use (`Engine::service<S>()`) with a constructor taking
// `Engine&`, and live until the engine goes. Their hooks run at fixed points of each tick
// (see Engine.h) in a declared order, not in the order they were first used: each service
// names its rank with `order()`, lower ranks first, equal ranks in the order they were made.
// So input is read before anything else at frame start whichever layer asked for it first,
// and the save store writes after every other layer at frame end. A service made during a
// hook point joins that same walk if its rank comes after the one running.
//
// Game time for services made mid-frame: a service that advances its work in `afterUpdate` by
// the game time since its last step starts its clock at `Time::lastAfterUpdateTime()` (not
// `time()`), so a service made by a frame handler still advances that frame in full, as
// though it had been there all along (the first tween of a run ends on time).
namespace eng {

// The ranks of the engine's layers, in the order their hooks run.
enum ServiceOrder : int {
    kServiceOrderInput = 100,     // device state for the frame, before anyone reads it
    kServiceOrderNet = 200,       // answers to requests, handed to their callbacks
    kServiceOrderPhysics = 300,   // the world's caches; integration and triggers in steps
    kServiceOrderUi = 400,        // pointer hits and interface events
    kServiceOrderTween = 500,     // tweens advance after the frame handlers
    kServiceOrderAudio = 600,     // sources started in this frame
    kServiceOrderPlatform = 700,  // platform calls (addresses, reviews)
    kServiceOrderDefault = 800,   // any service that names no rank
    kServiceOrderStore = 900,     // the save is written last, after every change of the frame
};

class EngineService {
public:
    virtual ~EngineService() = default;
    // The rank among services (see ServiceOrder); read once, when the service is made.
    virtual int order() const { return kServiceOrderDefault; }
    virtual void frameStart() {}
    virtual void fixedStep() {}
    virtual void afterUpdate() {}
    virtual void afterLateUpdate() {}
    virtual void endOfFrame() {}
};

}  // namespace eng
