/*
 * Picks idle or walking from the player's input, passes the choice to the animator, and copies the
 * animated pose vectors onto the camera nodes.
 */
#include "game/weapon/rifle/CamAndWeapAnims.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "game/weapon/rifle/FPSInputController.h"

namespace {
void pose(eng::Transform* node, glm::vec3 position, glm::vec3 angles) {
    if (!node) return;
    node->setLocalPosition(position);
    node->setLocalEulerAngles(angles);
}
}  // namespace

void CamAndWeapAnims::Update() {
    const FPSInputController* input = fPSInputController.get();
    // Without an input controller the state is idle.
    const bool walking = input && (input->x > 0.0f || input->z > 0.0f);
    isIdle = !walking;
    isWalk = walking;
    if (auto* animator = anim.get()) {
        if (walking) {
            animator->SetBool("Idle", false);
            animator->SetBool("Walking", true);
        } else {
            animator->SetBool("Walking", false);
            animator->SetBool("Idle", true);
        }
    }
    if (walking) {
        pose(mainWeaponCamera.get(), camPosAnim, camAngleAnim);
        pose(fpsWeaponCamera.get(), weapPosAnim, weapAngleAnim);
    } else {
        // Idling writes this one node, so mainWeaponCamera keeps the pose of the last walking
        // frame.
        pose(fpsWeaponCamera.get(), camPosAnim, camAngleAnim);
    }
}
