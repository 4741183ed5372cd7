#pragma once
// The base of every collider component: a shape on a scene object that the physics queries,
// trigger contacts and movers see.
//
// A collider takes part while it is active and enabled. Its world shape, its object's layer and
// its trigger flag are read from the object each physics step, and before a query when anything
// may have moved since (see Physics). Colliders on an object with a Rigidbody (on itself or a
// parent) move with that body. Colliders without a body are the still world that bodies and
// character movers collide with, whether or not code moves them; the physics world keeps the
// ones it has seen moving in a separate index.
//
// Sizes are in the object's local units and scale with the object's scale. Queries see a size
// or trigger flag that code changed at once, without waiting for the next physics step: the
// fields are ColliderFields, which tell their collider when a new value is written (nobody
// polls them).
#include <array>
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderId.h"
#include "engine/physics/ColliderPose.h"
#include "engine/physics/Shape.h"

namespace eng {

class Physics;
class Rigidbody;

namespace detail {
// One node of a collider's parent chain as the physics service last read it.
struct PoseChainNode {
    const Transform* node = nullptr;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};
inline constexpr int kPoseChainNodes = 4;
}  // namespace detail

// A size field or the trigger flag of a collider. It reads as its value; writing a value that
// differs tells its collider, which has the physics world take its shape again before the next
// query. A copy is a plain value: the collider that holds it binds it (Collider::watch). Whole
// values are written at once (`size = {1, 2, 1}`); there is no writing one coordinate alone.
template <class T>
class ColliderField {
public:
    ColliderField(T value = T{}) : value_(value) {}  // NOLINT(google-explicit-constructor): reads as T
    ColliderField(const ColliderField& other) : value_(other.value_) {}
    ColliderField& operator=(const ColliderField& other) {
        if (this != &other) *this = other.value_;
        return *this;
    }
    ColliderField& operator=(const T& value);
    ~ColliderField() = default;

    operator const T&() const { return value_; }  // NOLINT(google-explicit-constructor)
    const T& get() const { return value_; }

private:
    friend class Collider;
    T value_;
    Collider* owner_ = nullptr;
};

class Collider : public Component {
public:
    Collider() { watch(isTrigger); }
    // A copy (a spawned template) is a new collider: it joins the world on its own.
    Collider(const Collider& other);
    Collider& operator=(const Collider&) = delete;
    ~Collider() override = default;

    // Trigger colliders report contacts (OnTriggerEnter/OnTriggerExit) and are never pushed
    // against; ray queries see them unless Physics is told otherwise.
    ColliderField<bool> isTrigger = false;

    // The shape in world space for the object's current placement.
    Shape worldShape() const;
    // World bounds of the shape as the physics world holds it (empty while not taking part).
    Bounds bounds() const;
    // The enabled Rigidbody on this object or the nearest parent, if any (a disabled body
    // claims nothing: its colliders are still world until it is enabled again).
    Rigidbody* attachedRigidbody() const;
    // Whether this collider takes part in physics now.
    bool attached() const { return physics_ != nullptr; }
    ColliderId worldId() const { return id_; }

    // Join and leave the physics world; a kind that overrides them calls these.
    void OnEnable() override;
    void OnDisable() override;

    // The kind's own size fields (centre, radius, size, height...), packed for a cheap check
    // of whether code changed them since the physics world last took the shape.
    using ShapeParams = std::array<float, 8>;

protected:
    // The shape in world space for a placement of the object.
    virtual Shape shapeFor(const ColliderPose& pose) const = 0;
    virtual ShapeParams shapeParams() const = 0;
    // Character movers count as bodies for trigger contacts.
    virtual bool actsAsBody() const { return false; }
    // Makes the next sync work the shape out again although the node chain and the size
    // fields read as before: for a kind whose shape changes in ways its fields do not show.
    void retakeShape() { chainLength_ = 0; }
    // Binds the kind's size fields to this collider (its constructors, the copy's too).
    template <class... F>
    void watch(F&... fields) {
        ((fields.owner_ = this), ...);
    }

private:
    friend class Physics;
    template <class T>
    friend class ColliderField;
    // A size field or the trigger flag took a new value.
    void fieldChanged();

    Physics* physics_ = nullptr;
    ColliderId id_{};
    Ref<Rigidbody> body_;
    bool moving_ = false;
    Shape synced_{};
    ColliderPose syncedPose_{};
    std::uint64_t bodiesSeen_ = 0;     // Physics' count of bodies coming and going, at the body check
    std::uint64_t hierarchySeen_ = 0;  // Transform::hierarchyChangeCount() at the body check
    int syncedLayer_ = -1;
    bool syncedTrigger_ = false;
    ShapeParams syncedParams_{};
    // The node's and its parents' local placements when the pose was last taken: while they
    // all read the same and no parent changed anywhere, the pose is the same and is not
    // computed again (the island's hundreds of trees and rocks never move).
    std::array<detail::PoseChainNode, detail::kPoseChainNodes> chain_{};
    int chainLength_ = 0;               // 0: not taken, or the chain is deeper than kPoseChainNodes
    std::uint64_t chainHierarchy_ = 0;  // Transform::hierarchyChangeCount() when taken
    std::uint64_t syncedPass_ = 0;      // the service's sync pass that last took it
    bool fieldsNoted_ = false;          // in the service's list of colliders whose fields changed
};

template <class T>
ColliderField<T>& ColliderField<T>::operator=(const T& value) {
    if (value == value_) return *this;
    value_ = value;
    if (owner_) owner_->fieldChanged();
    return *this;
}

}  // namespace eng
