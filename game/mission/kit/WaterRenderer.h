#pragma once
// The island water's renderer is the engine's (engine/render/RenderComponents.h); the game
// needs from it which camera it renders reflections for (`renderCamera`).
#include "engine/render/RenderComponents.h"

using WaterRenderer = eng::WaterRenderer;
