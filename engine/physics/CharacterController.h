#pragma once
// A character mover: an upright capsule moved by code, stopped and slid along by the static
// colliders (every solid collider without a Rigidbody: ground, rocks, trees, animals).
//
// `move(motion)` walks the capsule by `motion` (metres, world) in sub-steps no longer than a
// quarter of the radius; after each sub-step it pushes the capsule out of every static
// collider it sank into. Pushing out only undoes the part of the motion that went into a
// surface, so the rest slides along it. A surface steeper than `slopeLimit` is a
// wall: it pushes sideways only, so the character cannot climb it. The mover is grounded when
// its last move met a surface below it.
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
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    float slopeLimit = 45.0f;         // degrees
    float minMoveDistance = 0.001f;   // shorter moves are ignored

    // Moves by `motion`; returns what it touched on the way.
    std::uint8_t move(glm::vec3 motion);
    bool isGrounded() const { return (flags_ & kCollidedBelow) != 0; }
    std::uint8_t collisionFlags() const { return flags_; }
    // Speed of the last move, metres per second of game time.
    glm::vec3 velocity() const { return velocity_; }

protected:
    Shape shapeFor(const ColliderPose& pose) const override;
    bool actsAsBody() const override { return true; }

private:
    Shape capsuleAt(const ColliderPose& pose) const;
    glm::vec3 pushOut(ColliderPose pose, std::uint8_t& flags);

    std::uint8_t flags_ = kCollidedNone;
    glm::vec3 velocity_{0.0f};
};

}  // namespace eng
