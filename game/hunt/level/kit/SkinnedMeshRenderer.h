#pragma once
// The drawn skin of an animal model. Headless it is plain state: `material` names the
// material content the front end draws the mesh with. Thermal mode swaps it between the
// normal and the see-through material of the level.
#include <string>

#include "engine/core/Component.h"

class SkinnedMeshRenderer : public eng::Component {
public:
    std::string material;  // content name; empty = the model's own
};
