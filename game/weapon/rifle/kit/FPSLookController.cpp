/*
 * Turns look input, kick and scope sway into two local rotations, yaw on the rig and pitch on the
 * pivot. Each Update first takes over a turn made elsewhere, then changes the angles and writes
 * them out. The written rotations are kept, and the next frame compares against them to notice
 * such a turn.
 */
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

namespace {
// An angle in degrees folded into -180..180.
float folded(float degrees) { return std::remainder(degrees, 360.0f); }
// Two rotations that differ by more than a rounding.
bool turned(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) < 0.999999f; }
}  // namespace

void FPSLookController::Start() {
    yaw = transform().localEulerAngles().y;
    // Folding comes before the clamp: a tilt read as 350 is -10, and unfolded it would clamp to
    // the upper limit.
    if (const auto* pivot = cameraPivot.get())
        pitch = std::clamp(folded(pivot->localEulerAngles().x), -pitchLimit, pitchLimit);
}

void FPSLookController::Update() {
    const float dt = time().deltaTime();
    breath += std::clamp(breathTarget - breath, -2.0f * dt, 2.0f * dt);
    auto& input = engine().service<eng::Input>();
    movementDirection = {input.axis("Horizontal"), input.axis("Vertical")};

    takeOverOutsideTurn();
    // Taken after the takeover, so lookRotationChange leaves out a turn made elsewhere.
    const float oldYaw = yaw;
    const float oldPitch = pitch;
    yaw += lookDirection.x * lookSpeed * sensitivityXMultiplier;
    pitch -= lookDirection.y * lookSpeed * sensitivityYMultiplier + spendKick(dt);
    pitch = std::clamp(pitch, -pitchLimit, pitchLimit);
    // Measured after the clamp: with a limit of 80, a pitch pushed from 79 to 83 reports 1.
    lookRotationChange = {pitch - oldPitch, yaw - oldYaw};
    cameraRotationOffset -= cameraRotationOffset * std::clamp(offsetReturn * dt, 0.0f, 1.0f);
    applyRotation();
}

// Where the view looks now, when something other than this controller turned it.
void FPSLookController::takeOverOutsideTurn() {
    // Before the first write the stored rotations are only identity, and a rig placed at an angle
    // would pass for turned.
    if (!wrote_) return;
    const eng::Transform* pivot = cameraPivot.get();
    const bool rigTurned = turned(transform().localRotation(), rigWritten_);
    const bool pivotTurned = pivot && turned(pivot->localRotation(), pivotWritten_);
    if (!rigTurned && !pivotTurned) return;
    const glm::vec3 view = eng::toEulerDegrees(pivot ? pivot->rotation() : transform().rotation());
    const glm::vec3 parent =
        transform().parent() ? eng::toEulerDegrees(transform().parent()->rotation()) : glm::vec3(0.0f);
    // applyRotation adds the sway again this frame, so it is subtracted here; otherwise the view
    // would shift by it.
    const glm::vec2 sway = swayOffset();
    // The view is in world angles but yaw is local, so the parent's yaw comes off.
    yaw = folded(view.y - parent.y) - sway.x;
    if (pivot) pitch = std::clamp(folded(view.x - cameraRotationOffset.x) - sway.y, -pitchLimit, pitchLimit);
}

float FPSLookController::spendKick(float dt) {
    // With kickReturn 10, a 0.02 s frame spends a fifth: a kick of 5 gives 1 now and leaves 4.
    const float share = std::clamp(kickReturn * dt, 0.0f, 1.0f);
    const float spent = verticalKick * share;
    verticalKick -= spent;
    return spent;
}

glm::vec2 FPSLookController::swayOffset() const {
    if (!scopeSway) return glm::vec2(0.0f);
    const auto t = static_cast<float>(time().time());
    // The vertical wave runs at twice the rate and half the height of the horizontal one, which
    // draws the eight.
    return glm::vec2(std::sin(t * 0.9f), std::sin(t * 1.8f) * 0.5f) * swayAmount * breath;
}

void FPSLookController::applyRotation() {
    const glm::vec2 sway = swayOffset();
    transform().setLocalEulerAngles({0.0f, yaw + sway.x, 0.0f});
    rigWritten_ = transform().localRotation();
    if (auto* pivot = cameraPivot.get()) {
        pivot->setLocalEulerAngles(glm::vec3(pitch + sway.y, 0.0f, 0.0f) + cameraRotationOffset);
        pivotWritten_ = pivot->localRotation();
    }
    wrote_ = true;
}
