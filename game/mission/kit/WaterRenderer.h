#pragma once
// The island water's renderer, as the game needs it: which camera it renders reflections for.
// Headless it is state only; the front end draws the water for `renderCamera`.
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class WaterRenderer : public eng::Component {
public:
    eng::Ref<eng::Camera> renderCamera;  // the camera the water follows (empty: none)

    void SetRenderCamera(eng::Camera* camera) { renderCamera = camera; }
};
