#pragma once
// The same random child switching as RandomActivation, under its own name for the scenes
// that place it on rectangle decorations.
#include "game/ui/RandomActivation.h"

class RandomActivationRectangle : public RandomActivation {};
