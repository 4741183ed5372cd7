/*
 * Schedules the hiding from Start rather than OnEnable, which makes it happen once.
 */
#include "game/ui/camoff.h"

#include "engine/core/GameObject.h"

void camoff::Start() { invoke("Off", 2.5); }

void camoff::Off() { gameObject().setActive(false); }
