/*
 * Moves an upright capsule in small steps and resolves penetration after each one. A move is split
 * into equal parts, and each new position goes through pushOut, which asks Physics for contacts,
 * shifts the capsule away from the deepest and collects touch flags. The final position is written
 * to the transform before Physics is synced with it. A move that is refused or too short leaves
 * the flags and velocity of the previous one in place.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace eng {

namespace {
constexpr int kMaxSubSteps = 256;
constexpr int kPushPasses = 4;
constexpr float kSkin = 1e-4f;  // left between the capsule and what it was pushed out of
}  // namespace

Shape CharacterController::capsuleAt(const ColliderPose& pose) const {
    const glm::vec3 c = pose.point(center);
    const float r = std::fabs(radius);
    const float half = std::max(0.0f, std::fabs(height) * 0.5f - r);
    return Shape::capsule(c - glm::vec3(0, half, 0), c + glm::vec3(0, half, 0), r);
}

Shape CharacterController::shapeFor(const ColliderPose& pose) const { return capsuleAt(pose); }

glm::vec3 CharacterController::pushOut(ColliderPose pose, std::uint8_t& flags) {
    glm::vec3 position = pose.position;
    Physics& physics = engine().service<Physics>();
    // The normal's y is the cosine of the slope angle: a 45 degree limit gives about 0.707, so a
    // 30 degree slope (0.866) counts as floor.
    const float floorY = std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 90.0f)));
    for (int pass = 0; pass < kPushPasses; ++pass) {
        pose.position = position;
        const auto& contacts = physics.solidContacts(capsuleAt(pose), worldId());
        if (contacts.empty()) break;
        // Only the deepest contact is resolved per pass, then contacts are queried again, since
        // one push can change the others.
        const auto& c = *std::max_element(contacts.begin(), contacts.end(),
                                          [](const auto& a, const auto& b) { return a.depth < b.depth; });
        glm::vec3 push = c.normal * (c.depth + kSkin);
        if (c.normal.y >= floorY) {
            flags |= kCollidedBelow;
        } else if (c.normal.y <= -0.7f) {
            flags |= kCollidedAbove;
        } else {
            flags |= kCollidedSides;
            // Too steep to stand on: push back sideways only.
            const glm::vec3 flat(c.normal.x, 0.0f, c.normal.z);
            const float len = glm::length(flat);
            // Moving sideways by d / len gains d along the normal. With normal (0.8, 0.6, 0) and
            // depth 0.1 that is about 0.125; the cap of four depths limits the push when the
            // normal is nearly vertical.
            if (c.normal.y > 0.0f && len > 1e-3f) push = flat / len * std::min((c.depth + kSkin) / len, 4.0f * c.depth + kSkin);
        }
        position += push;
    }
    return position;
}

std::uint8_t CharacterController::move(glm::vec3 motion) {
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
        log().error("CharacterController.move on '" + gameObject().name() + "': motion is not finite; not moved");
        return flags_;
    }
    const float length = glm::length(motion);
    if (length < minMoveDistance) return flags_;
    Physics& physics = engine().service<Physics>();
    if (!attached()) {  // not taking part: moves freely
        transform().setPosition(transform().position() + motion);
        physics.markMoved();
        return flags_ = kCollidedNone;
    }
    physics.prepare();
    ColliderPose pose = poseOf(transform());
    const glm::vec3 start = pose.position;
    const float stepLength = std::max(std::fabs(radius) * 0.25f, 1e-3f);
    // Radius 0.5 gives steps of at most 0.125, so a motion of 0.3 takes 3 steps of 0.1. The floor
    // on stepLength avoids dividing by zero for a zero radius.
    const int steps = std::clamp(static_cast<int>(std::ceil(length / stepLength)), 1, kMaxSubSteps);
    std::uint8_t flags = kCollidedNone;
    glm::vec3 position = start;
    for (int i = 0; i < steps; ++i) {
        pose.position = position + motion / static_cast<float>(steps);
        position = pushOut(pose, flags);
    }
    transform().setPosition(position);
    physics.sync(*this, false);
    physics.markMoved();
    const float dt = time().deltaTime();
    // Measured from the distance really covered, so motion undone by pushing out does not count.
    velocity_ = dt > 0.0f ? (position - start) / dt : glm::vec3(0.0f);
    flags_ = flags;
    return flags;
}

}  // namespace eng
