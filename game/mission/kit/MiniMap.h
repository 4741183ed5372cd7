#pragma once
// The minimap: a top-down view that follows the transform it tracks as the player.
//
// Late in every frame its own node moves over the tracked transform at its own height
// (`height` above it when `keepHeight` is off) and turns with the tracked node's heading.
// With nothing tracked (or the tracked node removed) it stays where it is.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class MiniMap : public eng::Component {
public:
    eng::Ref<eng::Transform> player;  // the transform shown as the player
    float height = 100.0f;            // metres above the player when `keepHeight` is off
    bool keepHeight = true;           // keep the own height instead
    bool rotateWithPlayer = true;     // turn with the player's heading

    void SetPlayer(eng::Transform& tracked) { player = &tracked; }
    void LateUpdate() override;
};
