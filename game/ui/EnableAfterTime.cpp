/*
 * Each activation schedules EnableIT by its name, which PresentationKinds.cpp also registers.
 */
#include "game/ui/EnableAfterTime.h"

void EnableAfterTime::OnEnable() { invoke("EnableIT", 3.0); }

void EnableAfterTime::EnableIT() {
    if (eng::GameObject* shown = skipped_.need(*this, obj, "obj")) shown->setActive(true);
}
