#pragma once
// Spins a bullet model about its own forward axis at 1000 degrees per second of game time.
#include "engine/core/Component.h"

class bulletRotate : public eng::Component {
public:
    static constexpr float kDegreesPerSecond = 1000.0f;
    void Update() override;
};
