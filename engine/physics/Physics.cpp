/*
 * Keeps a collision world in step with the scene's colliders, then runs queries, rigid body motion
 * and trigger callbacks against it. Each collider carries a copy of what the world last received
 * (pose, shape, layer, trigger flag), and sync compares the live values with that copy and
 * forwards the differences. Public queries call prepare first, so pending changes reach the world
 * before it is asked. The fixed step prepares, files the lists, moves each awake body, syncs the
 * bodies' colliders again and only then compares trigger contacts. Scratch vectors such as ids_
 * and rayHits_ are shared between methods, so their contents last only until the next call that
 * fills them.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cstdint>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeDistance.h"

namespace eng {

namespace {

// Compares exactly, without a tolerance, because sync skips the world update when this returns
// true. A Shape member left out here could change without the world being told.
bool sameShape(const Shape& a, const Shape& b) {
    return a.type == b.type && a.radius == b.radius && a.centre == b.centre && a.halfExtents == b.halfExtents &&
           a.halfAxis == b.halfAxis && a.normal == b.normal && a.axes == b.axes && a.field == b.field;
}

// The collider's address travels through the world as a plain number and colliderOf turns it back
// into a pointer. That holds only while the collider stays put and attached, which is why detach
// removes the id from the world.
std::uint64_t userOf(Collider& c) { return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&c)); }

std::string describe(glm::vec3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

}  // namespace

// These accessors follow the collider pointer at the time of the call, so a hit kept for later
// must not outlive its collider. With no collider they give nullptr.
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Physics::Physics(Engine& engine) : engine_(engine), nodeChanges_(engine.service<NodeChanges>()) {}

// Colliders and bodies can outlive the service, so their links to it are cut here. Both attach
// methods return early on these same marks, so a mark left set would also keep the component from
// joining again.
Physics::~Physics() {
    for (Collider* c : colliders_) c->physics_ = nullptr;
    for (Rigidbody* b : bodies_) b->attached_ = false;
}

void Physics::setGravity(glm::vec3 gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y) || !std::isfinite(gravity.z)) {
        engine_.log().error("Physics.setGravity: " + describe(gravity) + " is not finite; gravity stays " +
                            describe(gravity_));
        return;
    }
    // Bodies at rest are skipped by the step, so they would not react to a new gravity unless
    // woken. Setting the same value again wakes nobody.
    if (gravity != gravity_) {
        for (Rigidbody* b : bodies_) b->wakeUp();
    }
    gravity_ = gravity;
}

void Physics::wakeAround(const Bounds& area) {
    // Every body is visited, so anySleeping_ can be worked out afresh: it stays true only if some
    // sleeping body lies outside the area. Elsewhere the flag is only raised, so it may be true
    // with nobody asleep, which costs one extra walk, but it must not be false while a body sleeps
    // or changes around that body would be ignored.
    bool sleeping = false;
    for (Rigidbody* b : bodies_) {
        if (!b->sleeping_) continue;
        if (b->sleepBounds_.overlaps(area)) {
            b->wakeUp();
        } else {
            sleeping = true;
        }
    }
    anySleeping_ = sleeping;
}

void Physics::fallAsleep(Rigidbody& body) {
    Bounds area;
    for (const Collider* c : body.colliders_) {
        if (!c->synced_.isGround()) area.grow(boundsOf(c->synced_));
    }
    // The stored box is one centimetre larger on each side, so something that merely touches the
    // body still overlaps it: a box from 0 to 1 is kept as -0.01 to 1.01. An area without
    // colliders stays empty instead of being padded.
    const glm::vec3 margin(0.01f);
    body.sleepBounds_ = area.empty() ? area : Bounds{area.min - margin, area.max + margin};
    anySleeping_ = true;
}

// ---- membership ----

void Physics::attach(Collider& c) {
    if (c.physics_) return;
    // The body must be known first, because the next line decides from it whether the collider
    // counts as moving.
    refreshBody(c);
    c.moving_ = c.body_ || c.actsAsBody();
    c.syncedPose_ = poseOf(c.transform());
    c.synced_ = c.shapeFor(c.syncedPose_);
    c.syncedLayer_ = c.gameObject().layer();
    c.syncedTrigger_ = c.isTrigger;
    // Zero means no node chain is held, so the first sync takes the pose and the size parameters
    // in full.
    c.chainLength_ = 0;
    ColliderDesc d;
    d.shape = c.synced_;
    d.layer = c.syncedLayer_;
    d.trigger = c.isTrigger;
    d.moving = c.moving_;
    d.user = userOf(c);
    c.id_ = world_.add(d);
    c.physics_ = this;
    // A solid collider appearing next to a sleeping body may touch it, so bodies there are woken.
    // Triggers push nothing and wake nobody.
    if (anySleeping_ && !c.isTrigger) wakeAround(boundsOf(c.synced_));
    colliders_.push_back(&c);
    onObject_.add(&c.gameObject(), &c);
    listsStale_ = true;
}

void Physics::detach(Collider& c) {
    if (c.physics_ != this) return;
    // Uses the shape and trigger flag last given to the world, not the live fields, since sleeping
    // bodies came to rest against those. Whatever leaned on this collider has to start moving
    // again.
    if (anySleeping_ && !c.syncedTrigger_) wakeAround(boundsOf(c.synced_));
    world_.remove(c.id_);
    c.id_ = {};
    // changedFields_ holds raw pointers, so an entry left behind would be followed by the next
    // syncChangedFields. The flag is set exactly when the collider is listed, so the search finds
    // it.
    if (c.fieldsNoted_) {
        c.fieldsNoted_ = false;
        changedFields_.erase(std::find(changedFields_.begin(), changedFields_.end(), &c));
    }
    c.physics_ = nullptr;
    c.body_.reset();
    if (auto it = std::find(colliders_.begin(), colliders_.end(), &c); it != colliders_.end()) colliders_.erase(it);
    onObject_.remove(&c.gameObject(), &c);
    listsStale_ = true;
}

void Physics::attach(Rigidbody& b) {
    if (b.attached_) return;
    b.attached_ = true;
    bodies_.push_back(&b);
    // A new version makes every collider's bodiesSeen_ out of date, so the full sync requested
    // below asks each one again which body it belongs to.
    ++bodiesVersion_;
    fullSync_ = true;  // its colliders now move with it
}

void Physics::detach(Rigidbody& b) {
    if (!b.attached_) return;
    b.attached_ = false;
    if (auto it = std::find(bodies_.begin(), bodies_.end(), &b); it != bodies_.end()) bodies_.erase(it);
    ++bodiesVersion_;
    fullSync_ = true;
}

Collider* Physics::colliderOf(ColliderId id) const {
    // An id can outlast its collider, for example in a list gathered earlier, so the world is
    // asked whether it is alive before the stored address is used.
    return world_.alive(id) ? reinterpret_cast<Collider*>(static_cast<std::uintptr_t>(world_.user(id))) : nullptr;
}

// ---- sync ----

void Physics::refreshBody(Collider& c) {
    Rigidbody* body = c.attachedRigidbody();
    if (c.body_.get() != body) listsStale_ = true;
    // The two counters stored after this record when the answer was found. While both still match,
    // sync trusts body_ without searching the parents again.
    c.body_ = body;
    c.bodiesSeen_ = bodiesVersion_;
    c.hierarchySeen_ = Transform::hierarchyChangeCount();
}

namespace {

using PoseChain = std::array<detail::PoseChainNode, detail::kPoseChainNodes>;

// True when the node and its parents hold the local placements last taken, in the same chain.
bool chainUnchanged(const Transform& t, const PoseChain& chain, int length, std::uint64_t hierarchy) {
    // The hierarchy count covers changes of parent anywhere in the scene, so one such change makes
    // every held chain be taken again.
    if (length == 0 || hierarchy != Transform::hierarchyChangeCount()) return false;
    const Transform* node = &t;
    for (int i = 0; i < length; ++i, node = node->parent()) {
        const detail::PoseChainNode& n = chain[static_cast<std::size_t>(i)];
        // The node pointer is compared first, so a chain that ends early fails here before a null
        // node is read. Stored pointers are compared but never followed.
        if (node != n.node || node->localPosition() != n.position || node->localRotation() != n.rotation ||
            node->localScale() != n.scale) {
            return false;
        }
    }
    return node == nullptr;
}

void takeChain(const Transform& t, PoseChain& chain, int& length, std::uint64_t& hierarchy) {
    length = 0;
    for (const Transform* node = &t; node; node = node->parent()) {
        // The length is reset to 0 so that a partly filled chain is never mistaken for a complete
        // one, which would miss changes in the parents above it.
        if (length == detail::kPoseChainNodes) {  // deeper chains are computed every time
            length = 0;
            return;
        }
        chain[static_cast<std::size_t>(length++)] = {node, node->localPosition(), node->localRotation(),
                                                     node->localScale()};
    }
    hierarchy = Transform::hierarchyChangeCount();
}

}  // namespace

void Physics::sync(Collider& c, bool checkBody, const ColliderPose* given) {
    const Transform& t = c.transform();
    // Which body a collider belongs to changes only when bodies come, go, are enabled or
    // disabled, or some node anywhere above it changes parent.
    if (checkBody && (c.bodiesSeen_ != bodiesVersion_ || c.hierarchySeen_ != Transform::hierarchyChangeCount())) {
        refreshBody(c);
    }
    // Moving is a one-way mark: nothing in sync turns it back, so a collider that has moved or had
    // a body once stays among the moving ones until it is attached anew.
    if ((c.body_ || c.actsAsBody()) && !c.moving_) {
        c.moving_ = true;
        world_.setMoving(c.id_, true);
    }
    // A node chain that reads as it did when last taken gives the same pose: nothing to take.
    if (given || !chainUnchanged(t, c.chain_, c.chainLength_, c.chainHierarchy_) ||
        c.shapeParams() != c.syncedParams_) {
        // A pose handed in comes from a walk over changed nodes and is used as it is, skipping the
        // climb through the parents.
        const ColliderPose pose = given ? *given : poseOf(t);
        if (!pose.sameAs(c.syncedPose_)) {
            if (!c.moving_) {  // seen moving: from now on it lives in the index of moving colliders
                c.moving_ = true;
                world_.setMoving(c.id_, true);
            }
            c.syncedPose_ = pose;
        }
        c.syncedParams_ = c.shapeParams();
        const Shape s = c.shapeFor(pose);  // also picks up changed sizes, which are not a move
        // Pose and size changes both end up in the shape, so this one test covers them. A node
        // that was written but holds the same values does not touch the world.
        if (!sameShape(s, c.synced_)) {
            world_.setShape(c.id_, s);
            if (anySleeping_) {
                if (Rigidbody* b = c.body_.get()) {
                    b->wakeUp();  // code moved or resized a sleeping body
                } else if (!c.syncedTrigger_) {
                    // The area covers the old and the new place: a body resting on the old one may
                    // lose its support, and a body at the new one may now be overlapped.
                    Bounds area = boundsOf(c.synced_);
                    area.grow(boundsOf(s));
                    wakeAround(area);
                }
            }
            c.synced_ = s;
        }
        if (given) {
            c.chainLength_ = 0;  // a walk down a subtree takes it again next time it passes
        } else {
            takeChain(t, c.chain_, c.chainLength_, c.chainHierarchy_);
        }
    }
    const int layer = c.gameObject().layer();
    if (layer != c.syncedLayer_) {
        world_.setLayer(c.id_, layer);
        c.syncedLayer_ = layer;
    }
    // The flag decides which lists the collider is filed in, so a change makes them stale. Callers
    // that walk the lists must run sortLists after syncing.
    if (c.isTrigger != c.syncedTrigger_) {
        world_.setTrigger(c.id_, c.isTrigger);
        c.syncedTrigger_ = c.isTrigger;
        listsStale_ = true;
    }
}

void Physics::noteFields(Collider& c) {
    // The flag keeps a collider from being listed twice when several fields change before the next
    // sync.
    if (c.fieldsNoted_) return;
    c.fieldsNoted_ = true;
    changedFields_.push_back(&c);
}

void Physics::syncChangedFields() {
    for (Collider* c : changedFields_) {
        // Clearing the flag along with the list keeps the two in agreement, so a later field
        // change can list the collider again. The body is not looked up, since size and trigger
        // fields do not decide it.
        c->fieldsNoted_ = false;
        sync(*c, false);
    }
    changedFields_.clear();
}

void Physics::syncTransforms() {
    fullSync_ = false;
    // Pending node and field changes are dropped because every collider is read below anyway. The
    // flags must be cleared with the list, or noteFields would ignore those colliders from then
    // on.
    nodeChanges_.clear();
    for (Collider* c : changedFields_) c->fieldsNoted_ = false;
    changedFields_.clear();
    ++syncPass_;
    for (Collider* c : colliders_) {
        c->syncedPass_ = syncPass_;
        sync(*c, true);
    }
}

void Physics::syncChangedNodes() {
    ++syncPass_;
    for (const Ref<Transform>& noted : nodeChanges_.nodes()) {
        Transform* node = noted.get();
        if (!node) continue;  // removed since
        // A node under another noted node is walked with that one.
        bool under = false;
        for (const Transform* p = node->parent(); p && !under; p = p->parent()) under = p->changeNoted();
        if (under) continue;
        if (const Transform* parent = node->parent()) {
            // The parents' pose is worked out once here and then extended node by node on the way
            // down, instead of climbing to the root for each collider.
            const ColliderPose above = poseOf(*parent);
            syncUnder(*node, &above);
        } else {
            syncUnder(*node, nullptr);
        }
    }
    // Cleared only after the loop, which reads the noted nodes and asks their parents whether they
    // are noted too.
    nodeChanges_.clear();
}

void Physics::syncUnder(Transform& node, const ColliderPose* parentPose) {
    const ColliderPose pose = poseUnder(parentPose, node);
    // The returned list lives inside onObject_, and adding or removing a collider may move or
    // change it, so nothing called in this loop may attach or detach one.
    if (const std::vector<Collider*>* on = onObject_.find(&node.gameObject())) {
        for (Collider* c : *on) {
            if (c->syncedPass_ == syncPass_) continue;
            c->syncedPass_ = syncPass_;
            sync(*c, true, &pose);  // a new parent may bring another body
        }
    }
    // Children are visited even when this object has no collider, since one may sit further down.
    // The recursion goes as deep as the subtree.
    for (Transform* child : node.children()) syncUnder(*child, &pose);
}

void Physics::sortLists() {
    if (!listsStale_) return;
    listsStale_ = false;
    // A body whose own version still lags after this filing claims no collider, and its list is
    // out of date. fixedStep makes the same comparison and empties such a list.
    ++listsVersion_;
    bodyColliders_.clear();
    triggers_.clear();
    statics_.clear();
    movers_.clear();
    for (Collider* c : colliders_) {
        // The lists overlap on purpose: a solid mover is also filed among the statics, and a
        // trigger with a body appears in both the trigger and the body list. Only movers_ and
        // bodyColliders_ never share a collider.
        if (!c->body_ && c->actsAsBody()) movers_.push_back(c);
        if (c->syncedTrigger_) triggers_.push_back(c);
        if (Rigidbody* b = c->body_.get()) {
            if (b->listsVersion_ != listsVersion_) {
                b->listsVersion_ = listsVersion_;
                b->colliders_.clear();
            }
            b->colliders_.push_back(c);
            bodyColliders_.push_back(c);
        } else if (!c->syncedTrigger_) {
            statics_.push_back(c);
        }
    }
}

std::size_t Physics::bodyColliderCount() {
    // Syncing comes before filing because it can find a changed body or trigger flag and mark the
    // lists stale.
    prepare();
    sortLists();
    return bodyColliders_.size();
}

std::size_t Physics::triggerCount() {
    prepare();
    sortLists();
    return triggers_.size();
}

std::size_t Physics::staticColliderCount() {
    prepare();
    sortLists();
    return statics_.size();
}

// ---- queries ----

void Physics::reportOnce(const std::string& fault) {
    if (std::find(reported_.begin(), reported_.end(), fault) != reported_.end()) return;
    reported_.push_back(fault);
    engine_.log().error(fault);
}

bool Physics::usable(glm::vec3 direction, float maxDistance, const char* query) {
    const float len2 = glm::dot(direction, direction);
    // The negated test also refuses a NaN, which fails every comparison. Working on the squared
    // length refuses extreme finite vectors too: 1e20 along one axis squares to infinity, and
    // 1e-30 squares to zero.
    if (!(len2 > 0.0f) || !std::isfinite(len2)) {
        reportOnce(std::string("Physics.") + query + ": direction " + describe(direction) +
                   " is zero or not finite; the query finds nothing");
        return false;
    }
    // Zero and infinity both pass, infinity being the default unlimited length. A NaN is refused
    // with the negative values.
    if (!(maxDistance >= 0.0f)) {
        reportOnce(std::string("Physics.") + query + ": length " + std::to_string(maxDistance) +
                   " is negative or not a number; the query finds nothing");
        return false;
    }
    return true;
}

QueryFilter Physics::filterFor(LayerMask mask) const {
    QueryFilter f;
    f.mask = mask;
    f.hitTriggers = queriesHitTriggers_;
    return f;
}

RaycastHit Physics::toHit(const RayHit& h) const {
    RaycastHit out;
    out.point = h.point;
    out.normal = h.normal;
    out.distance = h.distance;
    out.collider = colliderOf(h.collider);
    return out;
}

bool Physics::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask) {
    RaycastHit ignored;
    return raycast(origin, direction, ignored, maxDistance, mask);
}

bool Physics::raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, LayerMask mask) {
    if (!usable(direction, maxDistance, "raycast")) return false;
    prepare();
    RayHit h;
    // On a miss, as on refused input, the caller's hit keeps whatever it held before, so it may be
    // read only when true is returned.
    if (!world_.raycast(origin, direction, maxDistance, h, filterFor(mask))) return false;
    hit = toHit(h);
    return true;
}

std::vector<RaycastHit> Physics::raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask) {
    std::vector<RaycastHit> out;
    raycastAll(origin, direction, out, maxDistance, mask);
    return out;
}

std::size_t Physics::raycastAll(glm::vec3 origin, glm::vec3 direction, std::vector<RaycastHit>& hits, float maxDistance,
                                LayerMask mask) {
    // Cleared before the input check, so a refused query leaves an empty list and not the hits of
    // an earlier call. The world's order is kept.
    hits.clear();
    if (!usable(direction, maxDistance, "raycastAll")) return 0;
    prepare();
    world_.raycastAll(origin, direction, maxDistance, rayHits_, filterFor(mask));
    for (const RayHit& h : rayHits_) hits.push_back(toHit(h));
    return hits.size();
}

bool Physics::checkSphere(glm::vec3 centre, float radius, LayerMask mask) {
    if (!(radius >= 0.0f)) {
        reportOnce("Physics.checkSphere: radius " + std::to_string(radius) + " is negative; nothing is touched");
        return false;
    }
    prepare();
    return world_.checkSphere(centre, radius, filterFor(mask));
}

std::vector<Collider*> Physics::overlapSphere(glm::vec3 centre, float radius, LayerMask mask) {
    std::vector<Collider*> out;
    if (!(radius >= 0.0f)) {
        reportOnce("Physics.overlapSphere: radius " + std::to_string(radius) + " is negative; nothing is touched");
        return out;
    }
    prepare();
    world_.overlapSphere(centre, radius, ids_, filterFor(mask));
    for (ColliderId id : ids_) out.push_back(colliderOf(id));
    return out;
}

bool Physics::groundHeight(float x, float z, float& height) {
    prepare();
    return world_.groundHeight(x, z, height);
}

const std::vector<Physics::Contact>& Physics::solidContacts(const Shape& shape, ColliderId self, LayerMask mask) {
    // Overwrites both pushes_ and ids_, so a caller must finish with the previous result first.
    // There is no prepare here: the world is used as last synced, which lets the step call this
    // while bodies are part way through their move.
    std::vector<Contact>& out = pushes_;
    out.clear();
    QueryFilter f;
    f.mask = mask;
    f.hitTriggers = false;
    f.ignore = self;
    world_.overlapShape(shape, ids_, f);
    for (ColliderId id : ids_) {
        Collider* other = colliderOf(id);
        if (!other || other->body_) continue;  // bodies are not pushed against
        const Shape& s = world_.shape(id);
        Separation sep;
        // Only a negative distance counts, so shapes that just touch give no contact. A distance
        // of -0.03 is reported as a depth of 0.03.
        if (separation(shape, s, sep) && sep.distance < 0.0f) out.push_back({other, sep.normal, -sep.distance});
    }
    return out;
}

// ---- the physics step ----

void Physics::fixedStep() {
    const float step = engine_.time().fixedDeltaTime();
    prepare();
    sortLists();
    for (Rigidbody* b : bodies_) {  // no game code runs in here, so the lists hold still
        if (b->isKinematic || b->sleeping_) continue;
        // sortLists empties a body's list only when a collider claims that body, so a body that
        // lost its last collider would otherwise keep old pointers.
        if (b->listsVersion_ != listsVersion_) b->colliders_.clear();  // claims no collider
        const glm::vec3 from = b->transform().position();
        // Integration moves the transform while the colliders' synced shapes stay at the start of
        // the step. Both sweeps rely on that difference, and pushOut is the first to bring the
        // shapes up to date, so the order matters.
        b->integrate(step, gravity_);
        sweep(*b, from);
        sweepShapes(*b, from);
        const bool touched = pushOut(*b);
        b->settle(step, touched);
        if (b->sleeping_) fallAsleep(*b);
    }
    // Trigger tests read the synced shapes, so the bodies' final positions have to be taken in
    // first.
    for (Collider* c : bodyColliders_) sync(*c, false);
    updateTriggers();
}

// A body moving further in one step than a thin rock is thick would pass through it before the
// push-out sees it. So each solid collider of the body casts a ray from its centre along the
// step's motion (its shape still stands where the step began); the body stops where the
// first such ray meets a solid collider without a body, its centre on that surface, and the
// push-out then lifts it clear along the surface normal.
void Physics::sweep(Rigidbody& body, glm::vec3 from) {
    Transform& t = body.transform();
    const glm::vec3 motion = t.position() - from;
    const float length = glm::length(motion);
    if (!(length > 0.0f) || !std::isfinite(length)) return;
    const glm::vec3 dir = motion / length;
    QueryFilter f;
    f.mask = kAllLayers;
    f.hitTriggers = false;
    // Shrinks as hits are found, so each later collider casts a shorter ray and the smallest
    // distance over all colliders remains.
    float reach = length;
    for (Collider* c : body.colliders_) {
        if (c->isTrigger || c->synced_.isGround()) continue;
        f.ignore = c->id_;
        world_.raycastAll(c->synced_.centre, dir, reach, rayHits_, f);
        for (auto h = rayHits_.rbegin(); h != rayHits_.rend(); ++h) {  // nearest first
            const Collider* other = colliderOf(h->collider);
            // Hits on other bodies, or on further colliders of this one, are passed over in favour
            // of the next nearest.
            if (!other || other->body_) continue;
            reach = std::min(reach, h->distance);
            break;
        }
    }
    if (reach < length) t.setPosition(from + dir * reach);
}

// The rays above follow only the centres: a thin bar off a crate's centre line would still be
// passed over. So a body moving further than half its smallest collider in one step also
// walks its shapes along the motion in pieces of that length, and stops at the first piece
// where one of them meets a solid collider without a body; the push-out then separates them.
void Physics::sweepShapes(Rigidbody& body, glm::vec3 from) {
    Transform& t = body.transform();
    const glm::vec3 motion = t.position() - from;
    const float length = glm::length(motion);
    if (!(length > 0.0f) || !std::isfinite(length)) return;
    float smallest = INFINITY;
    for (Collider* c : body.colliders_) {
        if (c->isTrigger || c->synced_.isGround()) continue;
        const glm::vec3 size = boundsOf(c->synced_).size();
        smallest = std::min({smallest, size.x, size.y, size.z});
    }
    // Still infinite when the body has no solid collider to walk along the path.
    if (!std::isfinite(smallest)) return;
    // The lower limit of a millimetre keeps a flat shape with no thickness from giving a division
    // by zero.
    const float piece = std::max(smallest * 0.5f, 1e-3f);
    if (length <= piece) return;
    // Rounding up keeps each piece within the limit: a smallest size of 1 gives pieces of 0.5, and
    // a motion of 1.7 is then cut into 4 pieces of 0.425. Beyond 4096 pieces the count is held and
    // the pieces grow longer instead.
    const int pieces = static_cast<int>(std::min(std::ceil(length / piece), 4096.0f));
    const auto touches = [&](float share) {
        const glm::vec3 offset = motion * share;
        for (Collider* c : body.colliders_) {
            if (c->isTrigger || c->synced_.isGround()) continue;
            if (!solidContacts(transformed(c->synced_, glm::quat(1, 0, 0, 0), offset), c->id_).empty()) return true;
        }
        return false;
    };
    for (int k = 1; k <= pieces; ++k) {
        float hit = static_cast<float>(k) / static_cast<float>(pieces);
        if (!touches(hit)) continue;
        // Close in on the first touch, so the push-out starts from a shallow contact and
        // separates along the face that was met, not through the obstacle's side.
        float clear = static_cast<float>(k - 1) / static_cast<float>(pieces);
        // Each round halves the gap between clear and hit, and hit always holds a share that was
        // tested as touching. Twelve rounds divide one piece by 4096, so 0.425 shrinks to about
        // 0.0001.
        for (int i = 0; i < 12; ++i) {
            const float mid = 0.5f * (clear + hit);
            (touches(mid) ? hit : clear) = mid;
        }
        t.setPosition(from + motion * hit);
        return;
    }
}

// Pushes a body's solid colliders out of what they sank into; with friction, takes from the
// speed along the surface too.
bool Physics::pushOut(Rigidbody& body) {
    bool touched = false;
    for (Collider* c : body.colliders_) {
        if (c->isTrigger) continue;
        // Leaving one obstacle can push the shape into another, as in a corner, so up to four
        // passes are made, each handling the deepest contact that is left.
        for (int pass = 0; pass < 4; ++pass) {
            // The last push moved only the transform. Without this sync the contacts would be
            // measured again from the old shape.
            sync(*c, false);
            const auto& contacts = solidContacts(c->synced_, c->id_);
            if (contacts.empty()) break;
            touched = true;
            const auto deepest = std::max_element(contacts.begin(), contacts.end(),
                                                  [](const Contact& a, const Contact& b) { return a.depth < b.depth; });
            const glm::vec3 n = deepest->normal;
            Transform& t = body.transform();
            t.setPosition(t.position() + n * deepest->depth);
            const float into = glm::dot(body.velocity_, n);
            // Only speed directed into the surface is removed; a body already moving away keeps
            // its velocity.
            if (into < 0.0f) {
                body.velocity_ -= n * into;
                if (body.friction > 0.0f) {  // Coulomb: the grip grows with the speed taken into the surface
                    const glm::vec3 along = body.velocity_ - n * glm::dot(body.velocity_, n);
                    const float speed = glm::length(along);
                    const float grip = body.friction * -into;
                    // With friction 0.5 and 4 taken into the surface the grip is 2: sliding at 3
                    // drops to 1, and sliding at 1.5 stops. A speed of zero takes the first
                    // branch, so nothing is divided by it.
                    body.velocity_ -= speed <= grip ? along : along * (grip / speed);
                }
            }
        }
    }
    return touched;
}

void Physics::updateTriggers() {
    sortLists();
    contacts_.begin();
    // A trigger without a body meets only colliders that have one (or act as one): those few
    // are tested against it directly, not the world (the ground's triangles above all).
    bodied_.clear();
    for (const auto* list : {&bodyColliders_, &movers_}) {
        for (Collider* c : *list) {
            const Bounds b = boundsOf(c->synced_);
            // The padding grows with the distance from the origin, where floats are coarser: at
            // coordinate 1000 it is 0.01 + 0.001 = 0.011. This box is only a quick rejection, and
            // shapesOverlap decides.
            const glm::vec3 pad = glm::max(glm::abs(b.min), glm::abs(b.max)) * 1e-5f + glm::vec3(1e-3f);
            bodied_.emplace_back(c, Bounds{b.min - pad, b.max + pad});
        }
    }
    for (Collider* t : triggers_) {
        if (!t->body_ && !t->actsAsBody()) {
            const Bounds area = boundsOf(t->synced_);
            for (const auto& [o, bounds] : bodied_) {
                if (o == t || &o->gameObject() == &t->gameObject() || !bounds.overlaps(area)) continue;
                if (shapesOverlap(t->synced_, o->synced_)) contacts_.add(*t, t->id_, *o, o->id_);
            }
            continue;
        }
        QueryFilter f;
        f.mask = kAllLayers;
        f.ignore = t->id_;
        world_.overlapShape(t->synced_, ids_, f);
        for (ColliderId id : ids_) {
            Collider* o = colliderOf(id);
            if (!o || &o->gameObject() == &t->gameObject()) continue;
            // Colliders of the same body move together, so they do not trigger one another.
            if (t->body_ && t->body_ == o->body_) continue;
            const bool bodied = t->body_ || t->actsAsBody() || o->body_ || o->actsAsBody();
            if (bodied) contacts_.add(*t, t->id_, *o, id);
        }
    }
    // Both lists are complete before the first callback runs, so game code that moves or removes
    // things cannot disturb the comparison.
    contacts_.finish(ended_, started_);
    for (const auto& p : ended_) deliver(p, false);
    for (const auto& p : started_) deliver(p, true);
}

namespace {
// Calls the trigger callback on every active component of `object`.
void notify(GameObject& object, Collider& other, bool enter) {
    // The targets are gathered before any callback, since a callback may add or remove components
    // and upset a loop over the object's own list. The object itself is not read again afterwards.
    std::vector<Ref<Component>> targets;
    for (const auto& c : object.components()) {
        if (c->isActiveAndEnabled()) targets.emplace_back(c.get());
    }
    const Ref<Collider> otherRef(&other);
    for (auto& ref : targets) {
        Component* c = ref.get();
        // A callback may destroy the other collider, and the remaining targets could then no
        // longer be handed a reference to it.
        if (!otherRef) return;
        // Checked again because an earlier callback may have removed or disabled this component.
        if (!c || !c->isActiveAndEnabled()) continue;
        if (enter)
            c->OnTriggerEnter(other);
        else
            c->OnTriggerExit(other);
    }
}

void notifySides(Collider& self, Collider& other, bool enter) {
    const Ref<Collider> selfRef(&self);
    notify(self.gameObject(), other, enter);
    if (!selfRef) return;
    // The body's object is told as well only when it differs from the collider's own, so no
    // component hears of the same contact twice.
    if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &self.gameObject()) {
        notify(body->gameObject(), other, enter);
    }
}
}  // namespace

void Physics::deliver(const TriggerContacts::Pair& pair, bool enter) {
    Collider* a = pair.first.get();
    Collider* b = pair.second.get();
    if (!a || !b) return;  // a removed collider: nobody is left to tell
    const Ref<Collider> second(b);
    notifySides(*a, *b, enter);
    // Callbacks on the first side may have destroyed either collider, so both references are read
    // again before the second side is told.
    if (Collider* bb = second.get(); bb && pair.first) notifySides(*bb, *pair.first.get(), enter);
}

}  // namespace eng
