/*
 * Ties a collider to the physics service and works out where it stands in the world. Enabling
 * attaches it, disabling detaches it, and field changes are reported in between. World poses are
 * composed from the local transforms, root first, and shapeFor turns a pose into a shape.
 */
#include "engine/physics/Collider.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

Collider::Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger) { watch(isTrigger); }

void Collider::fieldChanged() {
    // Without a physics link there is nobody to tell, so the change only stays in the field.
    if (physics_) physics_->noteFields(*this);
}

ColliderPose poseOf(const Transform& t) {
    // The chain from the node up to its root; deeper chains than the usual few go to the heap.
    constexpr int kInline = 32;
    const Transform* inlineChain[kInline];
    std::vector<const Transform*> deep;
    int n = 0;
    for (const Transform* p = &t; p; p = p->parent()) {
        // The 33rd node moves the 32 inline entries to the heap; from then on the vector holds the
        // whole chain.
        if (n == kInline) deep.assign(inlineChain, inlineChain + kInline);
        if (n >= kInline)
            deep.push_back(p);
        else
            inlineChain[n] = p;
        ++n;
    }
    const Transform* const* chain = n > kInline ? deep.data() : inlineChain;
    // The last entry is the root; going backwards gives each node its parent's finished pose.
    ColliderPose pose = poseUnder(nullptr, *chain[n - 1]);
    for (int k = n - 2; k >= 0; --k) pose = poseUnder(&pose, *chain[k]);
    return pose;
}

ColliderPose poseUnder(const ColliderPose* parent, const Transform& node) {
    const glm::quat q = node.localRotation();
    const glm::vec3 s = node.localScale();
    glm::mat3 local = glm::mat3_cast(q);
    // Scaling the columns applies scale before rotation.
    local[0] *= s.x;
    local[1] *= s.y;
    local[2] *= s.z;
    ColliderPose pose;
    if (!parent) {  // a root: its local placement is its world placement
        pose.linear = local;
        pose.position = node.localPosition();
        pose.rotation = q;
        pose.scale = s;
        return pose;
    }
    pose.position = parent->position + parent->linear * node.localPosition();
    // `linear` keeps the shear that a turned child gets under an uneven parent scale; the separate
    // rotation and scale below cannot express it.
    pose.linear = parent->linear * local;
    pose.rotation = glm::normalize(parent->rotation * q);
    pose.scale = parent->scale * s;
    return pose;
}

Shape Collider::worldShape() const { return shapeFor(poseOf(transform())); }

// Reads the box the physics world holds rather than computing one from the transform; without a
// physics link it is a default Bounds.
Bounds Collider::bounds() const { return physics_ ? physics_->world().bounds(id_) : Bounds{}; }

Rigidbody* Collider::attachedRigidbody() const {
    // The search starts at the collider's own object, and the nearest enabled body wins; a
    // disabled one is passed over and the climb goes on.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            if (auto* body = dynamic_cast<Rigidbody*>(c.get()); body && body->enabled()) return body;
        }
    }
    return nullptr;
}

void Collider::OnEnable() { engine().service<Physics>().attach(*this); }

void Collider::OnDisable() {
    if (physics_) physics_->detach(*this);
}

}  // namespace eng
