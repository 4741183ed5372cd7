#pragma once
// The path mover of the mission animals: the engine's waypoint mover with eating stops, meant
// for its per-waypoint events in the scene (no code calls them).
//
//   Eat(seconds)    animator bool "Eat" = true and float "Speed" = 0; the path movement pauses;
//                   seconds > 0 starts EatWait(seconds).
//   EatWait(secs)   waits secs of game time, then ResumeEat.
//   ResumeEat()     resumes the path movement; the animator parameters stay as they are.
// While eating the mover's `speed` is unchanged, so footsteps and the look-out for the player
// (DamageManager) go on.
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/WaypointMover.h"

class AnimalWaypointMover : public eng::WaypointMover {
public:
    // The animal's animator; when unset, the one on this object.
    eng::Ref<eng::Animator> animator;

    void Eat(float seconds);
    eng::Routine EatWait(float secs);
    void ResumeEat();

    // "EatWait" as a named operation: starts the routine.
    void StartEatWait(float secs);

private:
    eng::Animator* AnimatorOf() const;
};
