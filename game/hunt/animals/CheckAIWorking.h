#pragma once
// Removes its object once it has no animal-AI component (checked every frame).
#include "engine/core/Component.h"

class CheckAIWorking : public eng::Component {
public:
    void Update() override;
};
