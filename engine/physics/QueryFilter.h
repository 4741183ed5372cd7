#pragma once
// Which colliders a query sees.
#include "engine/physics/ColliderId.h"
#include "engine/physics/LayerMask.h"

namespace eng {

struct QueryFilter {
    LayerMask mask = kDefaultRaycastLayers;  // layers seen (default: all but layer 2)
    bool hitTriggers = true;                 // whether trigger colliders count
    ColliderId ignore{};                     // one collider to pass over (a mover's own shape)
};

}  // namespace eng
