#pragma once
// Hides its object once, 2.5 s of scaled game time after the object's first start; later
// activations leave it shown.
#include "engine/core/Component.h"

class camoff : public eng::Component {
public:
    void Start() override;
    void Off();
};
