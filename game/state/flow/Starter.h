#pragma once
// The first scene's starter. When it starts: its object is kept across every later scene
// load, the advertising service is initialised (consent true) and a rewarded video of
// placement 0 requested, and `sceneName` loads through the scene loader.
#include <string>

#include "engine/core/Component.h"

class Starter : public eng::Component {
public:
    // Scene-configured: the scene to hand over to.
    std::string sceneName = "SampleScene";

    void Start() override;
};
