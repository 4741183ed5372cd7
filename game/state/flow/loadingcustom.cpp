/*
 * Destroys the whole object, and with it the other components it carries.
 */
#include "game/state/flow/loadingcustom.h"

#include "engine/core/Engine.h"

void loadingcustom::LoadIT() { engine().destroy(gameObject()); }
