#include "game/weapon/rifle/kit/FPSLookController.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

void FPSLookController::HideGun(bool visible) {
    if (auto* camera = weaponCamera.get()) camera->setEnabled(visible);
}

void FPSLookController::Start() { yaw = transform().localEulerAngles().y; }

void FPSLookController::Update() {
    const float dt = time().deltaTime();
    breath += std::clamp(breathTarget - breath, -2.0f * dt, 2.0f * dt);
    auto& input = engine().service<eng::Input>();
    movementDirection = {input.axis("Horizontal"), input.axis("Vertical")};

    const float oldYaw = yaw;
    const float oldPitch = pitch;
    yaw += lookDirection.x * lookSpeed * sensitivityXMultiplier;
    pitch -= lookDirection.y * lookSpeed * sensitivityYMultiplier + spendKick(dt);
    pitch = std::clamp(pitch, -pitchLimit, pitchLimit);
    lookRotationChange = {pitch - oldPitch, yaw - oldYaw};
    applyRotation();
}

float FPSLookController::spendKick(float dt) {
    const float share = std::clamp(kickReturn * dt, 0.0f, 1.0f);
    const float spent = verticalKick * share;
    verticalKick -= spent;
    return spent;
}

glm::vec2 FPSLookController::swayOffset() const {
    if (!scopeSway) return glm::vec2(0.0f);
    const auto t = static_cast<float>(time().time());
    return glm::vec2(std::sin(t * 0.9f), std::sin(t * 1.8f) * 0.5f) * swayAmount * breath;
}

void FPSLookController::applyRotation() {
    const glm::vec2 sway = swayOffset();
    transform().setLocalEulerAngles({0.0f, yaw + sway.x, 0.0f});
    if (auto* pivot = cameraPivot.get()) {
        pivot->setLocalEulerAngles(glm::vec3(pitch + sway.y, 0.0f, 0.0f) + cameraRotationOffset);
    }
}
