/*
 * Turns player input into character movement, weapon pose, footstep sounds and rifle commands. The
 * order inside Update matters: the fall speed is cleared before gravity is added, the axes are
 * read before sprinting may override z, and z is clamped before movement and footsteps use it. The
 * resulting x, z, speed and isSprinting stay in public fields for the rifle's sway. A routine
 * started in Awake samples the frame rate separately and cuts the draw distances once if it is
 * poor.
 */
#include "game/weapon/rifle/FPSInputController.h"

#include <algorithm>
#include <string>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Terrain.h"
#include "game/weapon/rifle/kit/FPSLookController.h"
#include "game/weapon/rifle/kit/RifleHandler.h"

namespace {
constexpr float kPoseEase = 0.1f;  // share per frame toward the weapon pose
constexpr float kPoorFrameRate = 40.0f;
constexpr int kMaxChecks = 6;
}  // namespace

void FPSInputController::Awake() {
    lookController = getComponent<FPSLookController>();
    rifleHandler = getComponent<RifleHandler>();
    startRoutine("FrameCheck", FrameCheck());
}

void FPSInputController::Update() {
    const eng::Input& input = engine().service<eng::Input>();
    const float dt = time().deltaTime();
    checkGround();
    readAxes(input);
    applyGravity(dt);
    easeWeapon(chooseSpeed(input));
    z = std::clamp(z, 0.0f, 1.0f);
    // Forward counts double: at speed 10, z = 1 gives 20 units per second ahead, while x = 1 gives
    // 10 sideways.
    const glm::vec3 move = transform().right() * x * speed + transform().forward() * z * speed * 2.0f;
    footsteps(dt);
    if (auto* mover = controller.get()) mover->move(move * dt);
    if (auto* look = lookController.get()) look->breathTarget = input.keyHeld("RightShift") ? 0.0f : 1.0f;
    rifleCommands(input);
}

void FPSInputController::checkGround() {
    isGrounded = false;
    if (const eng::Transform* check = groundCheck.get()) {
        isGrounded = engine().service<eng::Physics>().checkSphere(check->position(), groundDistance,
                                                                  static_cast<eng::LayerMask>(groundMask));
    }
    // Only a downward speed is cleared. Without this, gravity would keep building up while the
    // character stands.
    if (isGrounded && velocity.y < 0.0f) velocity.y = 0.0f;
}

void FPSInputController::readAxes(const eng::Input& input) {
    x = input.axis("Horizontal");
    z = input.axis("Vertical");
    if (auto* look = lookController.get()) {
        look->lookDirection = {input.axis("Mouse X"), input.axis("Mouse Y")};
        look->jumpInput = input.buttonHeld("Jump");
    }
}

// The fall moves by the velocity itself each frame, not by velocity x dt.
void FPSInputController::applyGravity(float dt) {
    // On the ground the speed restarts from 0, so with gravity -9.81 and a 0.02 s frame the
    // character is still pressed down by about 0.196 units.
    velocity.y += gravity * dt;
    if (auto* mover = controller.get()) mover->move(velocity);
}

// Sets the speed and returns the matching weapon pose. The pose may be null, in which case
// easeWeapon leaves the holder where it is.
eng::Transform* FPSInputController::chooseSpeed(const eng::Input& input) {
    if (input.keyHeld("LeftShift")) {
        // Overrides the vertical axis, so holding Left Shift alone runs forward.
        z = 1.0f;
        isSprinting = true;
        speed = sprintSpeed;
        return sprintState.get();
    }
    isSprinting = false;
    speed = walkSpeed;
    return walkAndIdleState.get();
}

void FPSInputController::easeWeapon(const eng::Transform* pose) {
    eng::Transform* holder = fpsWeapon.get();
    if (!holder || !pose) return;
    // The share is fixed per frame, so ten frames close about 65 percent of the gap whatever their
    // length.
    holder->setPosition(glm::mix(holder->position(), pose->position(), kPoseEase));
    holder->setRotation(glm::slerp(holder->rotation(), pose->rotation(), kPoseEase));
}

void FPSInputController::footsteps(float dt) {
    // Standing or strafing keeps the partial count for the next forward step.
    if (z <= 0.0f) return;
    footStepDelay = isSprinting ? 3.5f : 4.0f;
    // Counts distance rather than time: at speed 10 the walking limit of 4 is passed after a
    // little over 0.4 s, the sprinting limit of 3.5 after a little over 0.35 s.
    tempDelay += dt * speed;
    if (tempDelay <= footStepDelay) return;
    tempDelay = 0.0f;
    auto* source = footStepAudioSource.get();
    if (!source || footStepsClips.empty()) return;
    const int index = random().range(0, static_cast<int>(footStepsClips.size()));
    source->clip = footStepsClips[static_cast<std::size_t>(index)];
    source->Play();
}

void FPSInputController::rifleCommands(const eng::Input& input) {
    RifleHandler* rifles = rifleHandler.get();
    if (!rifles) return;
    // Sent on every frame the button is down, unlike the key commands below, which are sent once
    // per press.
    if (input.buttonHeld("Fire1")) rifles->Shoot();
    if (input.buttonPressed("Fire2")) rifles->Zoom();
    const float wheel = input.axis("Mouse ScrollWheel");
    if (wheel < 0.0f) rifles->ZoomAdjust(-1);
    if (wheel > 0.0f) rifles->ZoomAdjust(1);
    if (input.keyPressed("R")) rifles->Reload();
    if (input.keyPressed("Q")) rifles->SwitchGun();
    if (input.keyPressed("Z")) rifles->OffsetAdjust({0.0f, -1.0f});
    if (input.keyPressed("X")) rifles->OffsetAdjust({0.0f, 1.0f});
    if (input.keyPressed("C")) rifles->OffsetAdjust({-1.0f, 0.0f});
    if (input.keyPressed("V")) rifles->OffsetAdjust({1.0f, 0.0f});
}

eng::Routine FPSInputController::FrameCheck() {
    while (checkCount < kMaxChecks) {
        co_await eng::WaitForSeconds{5.0};
        checkCount += 1;
        const float frame = time().deltaTime();
        // A frame of 0.03 s gives about 33 and lowers the distances. A zero frame time cannot be
        // divided by, so it counts as a very high rate and passes.
        const float rate = frame > 0.0f ? 1.0f / frame : 1e9f;
        log().write("FPS " + std::to_string(rate));
        if (rate < kPoorFrameRate) {
            lowerDistances();
            co_return;
        }
    }
}

void FPSInputController::lowerDistances() {
    if (auto* island = terrain.get()) {
        island->detailObjectDistance = 0.0f;
        island->treeDistance = 300.0f;
        island->treeBillboardDistance = 50.0f;
    }
    if (eng::GameObject* main = engine().findWithTag("MainCamera")) {
        if (auto* camera = main->getComponent<eng::Camera>()) camera->farClipPlane = 300.0f;
    }
}
