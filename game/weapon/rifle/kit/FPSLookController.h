#pragma once
// The first-person controller kit's look controller: turns the rig with the look input and
// carries what the rifle writes into the view (sensitivity, scope sway, kick, camera roll).
//
// The rig's object turns about its vertical axis (yaw); `cameraPivot`, when set, tilts up and
// down (pitch) and takes `cameraRotationOffset` on top. Per frame (Update, game time):
//   yaw   += lookDirection.x x lookSpeed x sensitivityXMultiplier
//   pitch -= lookDirection.y x lookSpeed x sensitivityYMultiplier + the kick spent this frame
// `verticalKick` (degrees) is spent over the following frames: a share `kickReturn` x dt of
// what is left each frame (all of it in a long frame). While `scopeSway` is set the view drifts
// on a slow figure of eight of `swayAmount` degrees, scaled by the breath (0 while the breath
// is held). The breath eases toward `breathTarget` (1 normal, 0 holding) at 2 per second.
// `lookRotationChange` is what yaw and pitch moved this frame (x pitch, y yaw, degrees);
// `movementDirection` the movement axes of this frame ("Horizontal", "Vertical").
//
// Pitch stays within +-`pitchLimit` (kick included). `cameraRotationOffset` (the bolt's camera
// roll, written once per bolt stage) eases back to zero at `offsetReturn` per second, so the
// view rights itself after the bolt.
//
// A view turned by something else (the scenario runner's `aim`, a spawn point placing the
// rig) is taken over: when the rig's or the pivot's rotation is not the one written last
// frame, yaw and pitch are read back from where the view (pivot, else rig) now looks, and the
// turn goes on from there instead of snapping back.
//
// The motor's jump input is kept as given; the character is walked by FPSInputController.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Camera;
class Transform;
}  // namespace eng

class FPSLookController : public eng::Component {
public:
    // Scene-configured.
    eng::Ref<eng::Camera> weaponCamera;    // the weapon-view camera HideGun switches
    eng::Ref<eng::Transform> cameraPivot;  // tilted by the pitch (optional)
    float lookSpeed = 2.0f;                // degrees per unit of look input
    float kickReturn = 10.0f;              // share of the kick spent per second
    float swayAmount = 0.5f;               // degrees of scope sway at full breath
    float pitchLimit = 80.0f;              // degrees up and down
    float offsetReturn = 4.0f;             // share of the camera rotation offset undone per second

    // Written by the rifle.
    float sensitivityXMultiplier = 1.0f;
    float sensitivityYMultiplier = 1.0f;
    bool scopeSway = false;
    float verticalKick = 0.0f;             // degrees still to be spent
    glm::vec3 cameraRotationOffset{0.0f};  // Euler degrees on the pivot

    // Read by the rifle.
    glm::vec2 lookRotationChange{0.0f};  // degrees this frame (x pitch, y yaw)
    glm::vec2 movementDirection{0.0f};   // this frame's movement axes

    // Written by the input controller.
    glm::vec2 lookDirection{0.0f};
    bool jumpInput = false;
    float breathTarget = 1.0f;  // 1 normal, 0 holding the breath
    float breath = 1.0f;

    float yaw = 0.0f;
    float pitch = 0.0f;

    // Enables (visible) or disables the weapon-view camera; skipped without one.
    void HideGun(bool visible);

    void Start() override;
    void Update() override;

private:
    void takeOverOutsideTurn();
    float spendKick(float dt);
    glm::vec2 swayOffset() const;
    void applyRotation();

    bool wrote_ = false;  // rotations below written at least once
    glm::quat rigWritten_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat pivotWritten_{1.0f, 0.0f, 0.0f, 0.0f};
};
