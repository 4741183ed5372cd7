/*
 * Adds eating stops to a waypoint mover: Eat sets the animator and pauses the path, and a timed
 * routine resumes it. A duration of zero or less starts no wait, so the pause lasts until
 * something else resumes the mover.
 */
#include "game/hunt/animals/AnimalWaypointMover.h"

#include "engine/core/GameObject.h"

eng::Animator* AnimalWaypointMover::AnimatorOf() const {
    if (eng::Animator* a = animator.get()) return a;
    return gameObject().getComponentInChildren<eng::Animator>(true);
}

void AnimalWaypointMover::Eat(float seconds) {
    if (eng::Animator* a = AnimatorOf()) {
        a->SetBool("Eat", true);
        a->SetFloat("Speed", 0.0f);
    }
    pause();
    if (seconds > 0.0f) StartEatWait(seconds);
}

void AnimalWaypointMover::StartEatWait(float secs) { startRoutine("EatWait", EatWait(secs)); }

eng::Routine AnimalWaypointMover::EatWait(float secs) {
    co_await eng::WaitForSeconds{secs};
    ResumeEat();
}

void AnimalWaypointMover::ResumeEat() { resume(); }
