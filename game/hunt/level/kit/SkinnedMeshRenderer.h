#pragma once
// The drawn skin of an animal model is the engine's posed mesh renderer
// (engine/render/RenderComponents.h): `material` names the material content draws it with.
// Thermal mode swaps it between the normal and the see-through material of the level.
#include "engine/render/RenderComponents.h"

using SkinnedMeshRenderer = eng::SkinnedMeshRenderer;
