/*
 * Defines the shared fog switch, which starts on.
 */
#include "game/hunt/level/kit/RenderSettings.h"

bool RenderSettings::fog = true;
