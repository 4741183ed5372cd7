#pragma once
// Removes its own object once `destroyTime` seconds of scaled game time have passed while it
// was active (counted frame by frame; 0 removes it in its first frame).
#include "engine/core/Component.h"

class destroyAfter : public eng::Component {
public:
    float destroyTime = 5.0f;  // seconds

    void Update() override;

private:
    float timer = 0.0f;
};
