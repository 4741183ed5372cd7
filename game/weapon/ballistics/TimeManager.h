#pragma once
// The one place that puts the game into slow motion.
//
// `DoSlowotion(timeValue, duration)` writes the engine's time scale and physics step together;
// afterwards, every frame, the time scale creeps back up by 1 / `slowDownLength` per REAL
// second, never above 0.5 (the recovery is meant to end by something resetting the scale).
//
// Who owns the time scale (the freeze rule)
// -----------------------------------------
// The time scale is one engine-wide value with many writers (pause 0.001 or 0, completion
// 0.001, failure 0.0001, the island's start freeze 1e-7, resume 1, ...). Slow motion must not
// undo those freezes, so slow motion OWNS the time scale only while the scale still holds the
// exact value that the time manager (or the bullet-camera kit's action camera while in charge)
// last wrote:
//
//   event                                     | claim afterwards
//   ------------------------------------------+----------------------------------------------
//   DoSlowotion(v < 1, ...)  (slow motion)    | held, at the scale written
//   DoSlowotion(v >= 1, ...) (normal time)    | released: normal time has nothing to recover
//   claimTimeScale(time, v)  (action camera)  | held, at v
//   recovery step while the claim holds       | held, at the new (climbed) scale
//   anyone else writes the time scale         | released the next time it is looked at
//   releaseTimeScale()                        | released
//
// While the claim is released the recovery does nothing, and the rifle's per-frame return to
// normal time must do nothing either: callers outside slow motion ask
// `TimeManager::ownsTimeScale(time())` first, e.g. the rifle's
//
//     if (!bullet && time().timeScale() != 1.0f && TimeManager::ownsTimeScale(time()))
//         this->time->DoSlowotion(1, 1);
//
// The next slow-motion request takes the time scale over again, whatever wrote it before.
// The claim is global (the time scale is), shared by every time manager in the scene.
#include "engine/core/Component.h"

namespace eng {
class Time;
}

class TimeManager : public eng::Component {
public:
    // Scene-configured.
    float slowDownFactor = 0.0f;  // the last requested time scale
    float slowDownLength = 0.0f;  // recovery length: the scale climbs 1 / this per real second
    bool isDriving = false;       // set (by the drone): no recovery at all

    // Slow-motion request: slowDownFactor = timeValue, slowDownLength = duration, time scale =
    // timeValue, physics step = time scale x 0.02 s. Takes (or, at timeValue >= 1, gives up)
    // the time-scale claim as in the table above.
    void DoSlowotion(float timeValue, float duration);

    // Recovery, every frame, real time: only while the claim holds and `isDriving` is clear and
    // the scale is at most 1: scale += (1 / slowDownLength) x real frame time, clamped to
    // 0.000001 .. 0.5. The physics step is left as it is. A length of 0 or less recovers at
    // once to the ceiling (the climb is treated as unbounded).
    void Update() override;

    // --- the time-scale claim ---------------------------------------------------------------
    // True while slow motion still owns the time scale: a claim is held and the scale is
    // exactly the value the owner last wrote. Asking drops a claim that someone else overwrote.
    static bool ownsTimeScale(const eng::Time& time);
    // Writes `scale` and takes the claim at the value the clock now
    // holds. The action camera calls it each time it writes while in charge.
    static void claimTimeScale(eng::Time& time, float scale);
    static void releaseTimeScale();

private:
    static bool claimHeld_;
    static float claimedScale_;
    static const eng::Time* claimClock_;
};
