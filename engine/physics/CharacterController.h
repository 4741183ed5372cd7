#pragma once
// A character mover: an upright capsule moved by code, stopped and slid along by the static
// colliders (every solid collider without a Rigidbody: ground, rocks, trees, animals).
//
// `move(motion)` walks the capsule by `motion` (metres, world) in sub-steps no longer than a
// quarter of the radius, however long the move (so no wall is ever stepped over, and no
// frame length lets it fall through the ground); after each sub-step it pushes the capsule out
// of every static collider it sank into. Pushing out only undoes the part of the motion that
// went into a surface, so the rest slides along it. A surface steeper than `slopeLimit` is a
// wall: it pushes sideways only, so the character cannot climb it. A sub-step stopped by a
// wall whose top is at most `stepOffset` above the feet climbs onto it (up, across, down onto
// standing ground) when that gets further. The mover is grounded when its last move met a
// surface below it.
//
// Rigid bodies and triggers do not stop it. The capsule is itself a collider (rays see it;
// other movers collide with it; it counts as a body for trigger contacts). It stands upright whatever
// the object's rotation; `center` is in the object's local space, the sizes are in metres.
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace eng {

enum CollisionFlags : std::uint8_t {
    kCollidedNone = 0,
    kCollidedSides = 1,
    kCollidedAbove = 2,
    kCollidedBelow = 4,
};

class CharacterController : public Collider {
public:
    CharacterController() { watch(center, radius, height); }
    CharacterController(const CharacterController& other)
        : Collider(other),
          center(other.center),
          radius(other.radius),
          height(other.height),
          slopeLimit(other.slopeLimit),
          stepOffset(other.stepOffset),
          minMoveDistance(other.minMoveDistance),
          flags_(other.flags_),
          velocity_(other.velocity_) {
        watch(center, radius, height);
    }
    CharacterController& operator=(const CharacterController&) = delete;
    ~CharacterController() override = default;

    ColliderField<glm::vec3> center{glm::vec3(0.0f)};
    ColliderField<float> radius = 0.5f;
    ColliderField<float> height = 2.0f;
    float slopeLimit = 45.0f;        // degrees
    float stepOffset = 0.3f;         // metres: the highest ledge it walks up onto
    float minMoveDistance = 0.001f;  // shorter moves are ignored

    // Moves by `motion`; returns what it touched on the way.
    std::uint8_t move(glm::vec3 motion);
    bool isGrounded() const { return (flags_ & kCollidedBelow) != 0; }
    std::uint8_t collisionFlags() const { return flags_; }
    // Speed of the last move, metres per second of game time.
    glm::vec3 velocity() const { return velocity_; }

protected:
    Shape shapeFor(const ColliderPose& pose) const override;
    ShapeParams shapeParams() const override;
    bool actsAsBody() const override { return true; }

private:
    Shape capsuleAt(const ColliderPose& pose) const;
    // `floorY`: the least upward normal that counts as ground (default: from slopeLimit).
    glm::vec3 pushOut(ColliderPose pose, std::uint8_t& flags, float floorY = -2.0f);
    float floorNormalY() const;
    bool walkableBelow(const ColliderPose& pose);
    glm::vec3 subStep(ColliderPose& pose, glm::vec3 from, glm::vec3 delta, std::uint8_t& flags);
    bool stepUp(ColliderPose& pose, glm::vec3 from, glm::vec3 delta, glm::vec3& landed, std::uint8_t& flags);

    std::uint8_t flags_ = kCollidedNone;
    glm::vec3 velocity_{0.0f};
};

}  // namespace eng
