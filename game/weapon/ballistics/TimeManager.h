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
// The next slow-motion request takes the time scale over again, whatever wrote it before,
// except while a hold stands (below).
// The claim is global (the time scale is), shared by every time manager in the scene.
//
// Holds: pause and the result freezes
// -----------------------------------
// The pause panels and the result freezes (completion 0.001, failure 0.0001, the player's
// death 0) write their scale with `holdTimeScale`. While that scale is still on the clock, no
// slow-motion writer changes the time scale: a request (DoSlowotion, claimTimeScale, the
// return to normal time of `backToNormalTime`) is only remembered. `endHold` (resume) puts back
// what slow motion would have there: the last request made during the hold, or the slow motion
// that ran when the hold began (scale and claim), or normal time 1 when none ran. A locked
// shot paused in mid-flight thus goes on in its slow motion after resume, and a bullet that
// ends behind the pause panel cannot run the game at full speed behind it.
// A hold ends by itself once anyone else writes the time scale (a scene load's 1, ...).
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
    // the time-scale claim as in the table above. During a hold only remembered.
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
    // Time scale 1 and the claim released (the bullet's hand-back, the action camera's end).
    static void backToNormalTime(eng::Time& time);

    // --- holds ---------------------------------------------------------------------------------
    // Writes `scale` as a pause or result freeze. A hold on top of a hold keeps what the first
    // one will give back.
    static void holdTimeScale(eng::Time& time, float scale);
    // True while a hold's scale is still on the clock; asking drops a hold someone overwrote.
    static bool timeScaleHeld(const eng::Time& time);
    // Resume: gives back what slow motion would have (see above); without a standing hold it
    // writes 1, as resume always has.
    static void endHold(eng::Time& time);
    // Forgets every claim and hold (a fresh engine).
    static void resetTimeScaleOwners();

private:
    // What a standing hold gives back when it ends.
    struct GiveBack {
        float scale = 1.0f;
        bool claimed = false;       // slow motion owns it again
        float physicsStep = -1.0f;  // below 0: the step is left as it is
    };
    static void defer(float scale, bool claimed, float physicsStep);

    static bool claimHeld_;
    static float claimedScale_;
    static const eng::Time* claimClock_;
    static bool holdHeld_;
    static float heldScale_;
    static const eng::Time* holdClock_;
    static GiveBack giveBack_;
};
