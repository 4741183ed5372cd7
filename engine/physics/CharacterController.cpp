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
// Far beyond any move a frame makes (a 10 km teleport at a 0.5 m radius is 80,000); only a
// move this long is refused, never shortened into one that skips walls.
constexpr int kMaxSubSteps = 4'000'000;
constexpr int kPushPasses = 4;
constexpr float kSkin = 1e-4f;  // left between the capsule and what it was pushed out of
// Settling onto a ledge, the rounded bottom meets its edge at a slant: anything facing up at
// least this much counts as ground then (a wall's face does not).
constexpr float kEdgeNormalY = 0.2f;
}  // namespace

Shape CharacterController::capsuleAt(const ColliderPose& pose) const {
    const glm::vec3 c = pose.point(center);
    const float r = std::fabs(radius);
    const float half = std::max(0.0f, std::fabs(height) * 0.5f - r);
    return Shape::capsule(c - glm::vec3(0, half, 0), c + glm::vec3(0, half, 0), r);
}

Shape CharacterController::shapeFor(const ColliderPose& pose) const { return capsuleAt(pose); }

Collider::ShapeParams CharacterController::shapeParams() const {
    return {center.get().x, center.get().y, center.get().z, radius, height, 0, 0, 0};
}

float CharacterController::floorNormalY() const { return std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 90.0f))); }

glm::vec3 CharacterController::pushOut(ColliderPose pose, std::uint8_t& flags, float floorY) {
    glm::vec3 position = pose.position;
    auto& physics = engine().service<Physics>();
    if (floorY < -1.0f) floorY = floorNormalY();
    for (int pass = 0; pass < kPushPasses; ++pass) {
        pose.position = position;
        const auto& contacts = physics.solidContacts(capsuleAt(pose), worldId());
        if (contacts.empty()) break;
        const auto& c = *std::max_element(contacts.begin(), contacts.end(),
                                          [](const auto& a, const auto& b) { return a.depth < b.depth; });
        glm::vec3 push = c.normal * (c.depth + kSkin);
        if (c.normal.y >= floorY) {
            // Ground: lift straight up out of it, so walking keeps its pace up a slope and a
            // character standing on one does not creep downhill.
            flags |= kCollidedBelow;
            push = glm::vec3(0.0f, (c.depth + kSkin) / c.normal.y, 0.0f);
        } else if (c.normal.y <= -0.7f) {
            flags |= kCollidedAbove;
        } else {
            flags |= kCollidedSides;
            // Too steep to stand on: push back sideways only.
            const glm::vec3 flat(c.normal.x, 0.0f, c.normal.z);
            const float len = glm::length(flat);
            if (c.normal.y > 0.0f && len > 1e-3f)
                push = flat / len * std::min((c.depth + kSkin) / len, 4.0f * c.depth + kSkin);
        }
        position += push;
    }
    return position;
}

glm::vec3 CharacterController::subStep(ColliderPose& pose, glm::vec3 from, glm::vec3 delta, std::uint8_t& flags) {
    std::uint8_t plainFlags = kCollidedNone;
    pose.position = from + delta;
    const glm::vec3 plain = pushOut(pose, plainFlags);
    const glm::vec2 across(delta.x, delta.z);
    glm::vec3 landed;
    std::uint8_t stepFlags = kCollidedNone;
    if ((plainFlags & kCollidedSides) && stepOffset > 0.0f && glm::dot(across, across) > 0.0f &&
        stepUp(pose, from, delta, landed, stepFlags)) {
        // Keep the climb only when it gets further along the way than walking into the ledge.
        const glm::vec2 dir = glm::normalize(across);
        const auto progress = [&](glm::vec3 p) { return glm::dot(glm::vec2(p.x - from.x, p.z - from.z), dir); };
        if (progress(landed) > progress(plain) + 1e-5f) {
            flags |= stepFlags;
            return landed;
        }
    }
    flags |= plainFlags;
    return plain;
}

bool CharacterController::stepUp(ColliderPose& pose, glm::vec3 from, glm::vec3 delta, glm::vec3& landed,
                                 std::uint8_t& flags) {
    const glm::vec3 lift(0.0f, stepOffset, 0.0f);
    std::uint8_t upFlags = kCollidedNone;
    pose.position = from + lift;
    const glm::vec3 up = pushOut(pose, upFlags);
    if (upFlags & kCollidedAbove) return false;  // no head room to climb
    std::uint8_t acrossFlags = kCollidedNone;
    pose.position = up + glm::vec3(delta.x, 0.0f, delta.z);
    const glm::vec3 over = pushOut(pose, acrossFlags);
    // Down again in small steps, so the capsule settles on the ledge's edge instead of sinking
    // past it; on the way down any upward face counts as ground (the rounded bottom meets an
    // edge at a slant), and what lies under the capsule's middle decides below.
    const float increment = std::max(std::fabs(radius) * 0.25f, 1e-3f);
    const float drop = stepOffset + std::max(0.0f, -delta.y);
    std::uint8_t downFlags = kCollidedNone;
    landed = over;
    for (float moved = 0.0f; moved < drop && !(downFlags & kCollidedBelow);) {
        const float inc = std::min(increment, drop - moved);
        pose.position = landed - glm::vec3(0.0f, inc, 0.0f);
        landed = pushOut(pose, downFlags, kEdgeNormalY);
        moved += inc;
    }
    pose.position = landed;
    if (!(downFlags & kCollidedBelow) || !walkableBelow(pose)) return false;
    flags = static_cast<std::uint8_t>(acrossFlags | (downFlags & ~kCollidedSides));
    return true;
}

bool CharacterController::walkableBelow(const ColliderPose& pose) {
    // From the centre of the capsule's bottom sphere (inside the capsule, which rays ignore).
    const Shape capsule = capsuleAt(pose);
    const float r = capsule.radius;
    const glm::vec3 bottom = capsule.centre - capsule.halfAxis;
    RaycastHit hit;
    if (!engine().service<Physics>().raycast(bottom, {0, -1, 0}, hit, r + stepOffset + 0.05f)) return false;
    return hit.normal.y >= floorNormalY();
}

std::uint8_t CharacterController::move(glm::vec3 motion) {
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
        log().error("CharacterController.move on '" + gameObject().name() + "': motion is not finite; not moved");
        return flags_;
    }
    const float length = glm::length(motion);
    if (length < minMoveDistance) return flags_;
    auto& physics = engine().service<Physics>();
    if (!attached()) {  // not taking part: moves freely
        transform().setPosition(transform().position() + motion);
        return flags_ = kCollidedNone;
    }
    physics.prepare();
    ColliderPose pose = poseOf(transform());
    const glm::vec3 start = pose.position;
    const float stepLength = std::max(std::fabs(radius) * 0.25f, 1e-3f);
    const double wanted = std::ceil(static_cast<double>(length) / stepLength);
    if (wanted > kMaxSubSteps) {
        log().error("CharacterController.move on '" + gameObject().name() + "': a move of " + std::to_string(length) +
                    " m is too long to sweep; not moved");
        return flags_;
    }
    const int steps = std::max(1, static_cast<int>(wanted));
    std::uint8_t flags = kCollidedNone;
    glm::vec3 position = start;
    for (int i = 0; i < steps; ++i) position = subStep(pose, position, motion / static_cast<float>(steps), flags);
    transform().setPosition(position);
    physics.sync(*this, false);
    const float dt = time().deltaTime();
    velocity_ = dt > 0.0f ? (position - start) / dt : glm::vec3(0.0f);
    flags_ = flags;
    return flags;
}

}  // namespace eng
