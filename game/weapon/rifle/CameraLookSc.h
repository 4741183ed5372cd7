#pragma once
// The inspection camera of the rifle screen: turns the rifle model and moves in on its parts.
//
// Two modes:
//   turning (rotate; at start and after Back): the model turns about its own vertical axis at
//     10 degrees per second in the direction `speed` (+1 / -1), and a swipe of "Mouse X" adds
//     its whole part x 10 degrees per second for that frame; a swipe of at least 1 either way
//     sets the direction.
//   part view (after a part button): the camera moves toward `targetPos` (a share 2 x dt per
//     frame) and turns to look at `targetLook` over 2 s.
// Buttons: ButtFun, bodyFun, MagFun, scopeFun, MuzzleFun place targetPos and targetLook on the
// part's anchor and look point; Back returns to turning, easing the camera to (0, 0, -2)
// and an upright rotation over 2 s. Clocks: game time (frame time and tweens).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace eng {
class Transform;
}

class CameraLookSc : public eng::Component {
public:
    // Scene-configured: part anchors and their look points.
    eng::Ref<eng::Transform> backBut, mag, scope, body, muzzle;
    eng::Ref<eng::Transform> backbuLook, magLook, scopeLook, bodyLook, muzzleLook;
    eng::Ref<eng::Transform> targetPos, targetLook;
    eng::Ref<eng::GameObject> gun;  // the rifle model shown

    bool rotate = false;
    int horizontalValue = 0;
    float speed = 0.0f;  // +1 / -1

    void ButtFun();
    void bodyFun();
    void MagFun();
    void scopeFun();
    void MuzzleFun();
    void Back();

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void lookAtPart(const eng::Ref<eng::Transform>& anchor, const eng::Ref<eng::Transform>& lookPoint);
    void turnGun(float degreesPerSecond);

    std::uint64_t look_ = 0;  // the newest turn toward targetLook; replaced each frame
};
