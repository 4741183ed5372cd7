#pragma once
// The player's input turned into movement of the first-person character and into rifle
// commands for the rifle handler (which passes them to the rifle in hand).
//
// Every frame (Update), in this order:
//   1. ground: isGrounded = a sphere of groundDistance at groundCheck touches groundMask;
//      grounded and falling: velocity.y = 0
//   2. x = "Horizontal", z = "Vertical"; look direction ("Mouse X", "Mouse Y") and the "Jump"
//      button (held) go to the look controller
//   3. gravity: velocity.y += gravity x dt; the controller moves by velocity as it is (not x dt)
//   4. Left Shift held: sprint (z = 1, speed = sprintSpeed, pose sprintState), else walk
//   5. the weapon holder eases 0.1 of the way toward the pose (per frame)
//   6. z clamped to 0..1: no walking backwards
//   7-9. move right x x x speed + forward x z x speed x 2, times dt; footsteps while z > 0
//      every footStepDelay (4 walking, 3.5 sprinting) of dt x speed
//   10. breath target: 0 while Right Shift is held, else 1
//   11. rifle commands:
//        "Fire1" held -> Shoot            "Fire2" pressed -> Zoom
//        "Mouse ScrollWheel" < 0 / > 0 -> ZoomAdjust(-1 / +1)
//        R -> Reload   Q -> SwitchGun   Z, X, C, V -> OffsetAdjust((0,-1) (0,1) (-1,0) (1,0))
//
// Frame check (routine started at creation, game time): every 5 s, up to six times, the frame
// rate (1 / frame time) is logged; below 40 the terrain drops its detail objects, trees draw
// to 300 (billboards from 50), the "MainCamera" sees to 300, and no further check runs.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class AudioSource;
class CharacterController;
class Input;
class Terrain;
class Transform;
}  // namespace eng

class FPSLookController;
class RifleHandler;

class FPSInputController : public eng::Component {
public:
    // Scene-configured.
    eng::Ref<eng::CharacterController> controller;
    float walkSpeed = 10.0f;
    float sprintSpeed = 10.0f;
    float gravity = -9.81f;
    eng::Ref<eng::Transform> groundCheck;
    float groundDistance = 0.4f;
    int groundMask = 0;  // layer bits that count as ground (-1: every layer)
    eng::Ref<eng::Transform> fpsWeapon;
    eng::Ref<eng::Transform> sprintState;
    eng::Ref<eng::Transform> walkAndIdleState;
    eng::Ref<eng::AudioSource> footStepAudioSource;
    std::vector<eng::AudioClip> footStepsClips;
    eng::Ref<eng::Terrain> terrain;

    // Runtime state (read by the rifle's sway and CamAndWeapAnims).
    float speed = 10.0f;
    glm::vec3 velocity{0.0f};
    float x = 0.0f;
    float z = 0.0f;
    bool isSprinting = false;
    bool isGrounded = false;
    float footStepDelay = 4.0f;
    float tempDelay = 0.0f;
    int checkCount = 0;

    // Found at creation on the same object.
    eng::Ref<FPSLookController> lookController;
    eng::Ref<RifleHandler> rifleHandler;

    void Awake() override;
    void Update() override;
    eng::Routine FrameCheck();

private:
    void checkGround();
    void readAxes(const eng::Input& input);
    void applyGravity(float dt);
    eng::Transform* chooseSpeed(const eng::Input& input);
    void easeWeapon(const eng::Transform* pose);
    void footsteps(float dt);
    void rifleCommands(const eng::Input& input);
    void lowerDistances();
};
