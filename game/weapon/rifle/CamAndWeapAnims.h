#pragma once
// Idle and walking poses of the two first-person cameras, driven by the animator.
//
// Every frame: walking while the input controller's x > 0 or z > 0 (a negative x alone is
// idle). The animator's bools "Idle" and "Walking" follow ("Idle" off before "Walking" on and
// the other way round); its clips animate the four pose vectors below, which are applied:
//   idle     fpsWeaponCamera  <- camPosAnim, camAngleAnim
//   walking  mainWeaponCamera <- camPosAnim, camAngleAnim; fpsWeaponCamera <- weapPosAnim,
//            weapAngleAnim
// Positions are local, angles local Euler degrees. Missing parts are skipped.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Transform;
}  // namespace eng

class FPSInputController;

class CamAndWeapAnims : public eng::Component {
public:
    glm::vec3 camPosAnim{0.0f};
    glm::vec3 camAngleAnim{0.0f};
    glm::vec3 weapPosAnim{0.0f};
    glm::vec3 weapAngleAnim{0.0f};
    eng::Ref<eng::Transform> mainWeaponCamera;
    eng::Ref<eng::Transform> fpsWeaponCamera;
    bool isIdle = false;
    bool isWalk = false;
    eng::Ref<FPSInputController> fPSInputController;
    eng::Ref<eng::Animator> anim;

    void Update() override;
};
