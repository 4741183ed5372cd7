/*
 * Activation starts a routine that waits, then deactivates the object; the next activation starts
 * a new one.
 */
#include "game/ui/SliderAutoHide.h"

#include "engine/core/GameObject.h"

void SliderAutoHide::OnEnable() { startRoutine("AutoHide", AutoHide()); }

eng::Routine SliderAutoHide::AutoHide() {
    gameObject().setActive(true);
    co_await eng::WaitForSeconds{5.0};
    gameObject().setActive(false);
}
