/*
 * Copies its own activation and deactivation to the linked object, which is left alone if the
 * reference is missing.
 */
#include "game/ui/LinkedActivation.h"

void LinkedActivation::OnEnable() {
    if (eng::GameObject* linked = skipped_.need(*this, native, "native")) linked->setActive(true);
}

void LinkedActivation::OnDisable() {
    if (eng::GameObject* linked = skipped_.need(*this, native, "native")) linked->setActive(false);
}
