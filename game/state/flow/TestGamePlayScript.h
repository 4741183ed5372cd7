#pragma once
// A test button: opens "SampleScene" through the scene loader.
#include "engine/core/Component.h"

class TestGamePlayScript : public eng::Component {
public:
    void LoadSampleScene();
};
