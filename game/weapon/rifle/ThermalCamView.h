#pragma once
// On the thermal camera: keeps its zoom equal to the main camera's, every frame.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Camera;
}

class ThermalCamView : public eng::Component {
public:
    eng::Ref<eng::Camera> NormalCam;  // the main camera

    void Update() override;
};
