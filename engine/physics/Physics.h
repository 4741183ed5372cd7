#pragma once
// The physics service of an engine: `engine.service<Physics>()`.
//
// It holds every active collider in a PhysicsWorld and answers the game's queries; it moves the
// rigid bodies and reports trigger contacts at each physics step.
//
// Physics step (the engine's fixedStep hook, after the components' FixedUpdate):
//   1. colliders take their objects' current placement, layer and trigger flag;
//   2. rigid bodies that are awake are integrated over the fixed step (see Rigidbody), stopped where a ray
//      cast from each of their colliders along the step's motion first meets a solid collider
//      without a body (so nothing passes through a thin rock within one step), and pushed out
//      of such colliders (the ground, rocks, trees), with friction if they have it; a body at
//      rest falls asleep there and is skipped until something wakes it;
//   3. trigger contacts are compared with the last step: OnTriggerExit, then OnTriggerEnter, on
//      every active component of both objects (and of the body's object when a collider sits on a
//      child of its Rigidbody), once per contact end and start (see TriggerContacts).
//
// Queries see the scene as it is. Scene nodes note their own changes (placement, parent, the
// object's layer: see NodeChanges), and before a query or a step the service takes again only
// the colliders on and under the nodes noted since it last looked; every collider is taken
// again only when bodies came, went, were enabled or disabled (which body claims a collider may
// have changed anywhere). A collider whose size fields or trigger flag took a new value tells
// the service (ColliderField) and is taken again before the next query.
//
// The service keeps three lists beside the one of every collider (in the order they joined):
// the colliders claimed by a body (each body also holds its own), the triggers, and the rest,
// the still world; the body loops and the trigger pass walk only the list they need.
//
// Query contract (as PhysicsWorld): rays ignore colliders containing their start; `raycastAll`
// lists every collider struck, FARTHEST FIRST (the last entry is the nearest); the default
// mask sees every layer except layer 2; triggers are seen while `queriesHitTriggers` is set
// (the default). Lengths in metres, default unlimited. A zero or non-finite direction or a
// negative length finds nothing and is reported in the log once per kind of fault.
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderPose.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/ObjectColliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerContacts.h"

namespace eng {

class Collider;
class Rigidbody;

class Physics final : public EngineService {
public:
    static constexpr float kUnlimited = INFINITY;

    explicit Physics(Engine& engine);
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // Gravity for bodies that use it, metres per second² (default 0, -9.81, 0).
    glm::vec3 gravity() const { return gravity_; }
    void setGravity(glm::vec3 gravity);
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void setQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

    bool raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = kUnlimited,
                 LayerMask mask = kDefaultRaycastLayers);
    bool raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = kUnlimited,
                 LayerMask mask = kDefaultRaycastLayers);
    std::vector<RaycastHit> raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = kUnlimited,
                                       LayerMask mask = kDefaultRaycastLayers);
    // The same into a vector the caller keeps (cleared first); returns the count.
    std::size_t raycastAll(glm::vec3 origin, glm::vec3 direction, std::vector<RaycastHit>& hits, float maxDistance,
                           LayerMask mask = kDefaultRaycastLayers);
    bool checkSphere(glm::vec3 centre, float radius, LayerMask mask = kDefaultRaycastLayers);
    std::vector<Collider*> overlapSphere(glm::vec3 centre, float radius, LayerMask mask = kDefaultRaycastLayers);
    // Height of the ground colliders (terrain, ground plane) over world x, z.
    bool groundHeight(float x, float z, float& height);

    // Reads every collider's placement now.
    void syncTransforms();
    // Makes the next query or step read every collider again (the scene nodes tell their own
    // moves: this is for a change they cannot see).
    void markMoved() { fullSync_ = true; }

    // A solid contact of a shape with a collider that has no Rigidbody (the ground, rocks, trees,
    // animals moved by code, character movers).
    struct Contact {
        Collider* other;
        glm::vec3 normal;  // from the other collider toward the shape
        float depth;       // how far the shape sinks in (> 0)
    };
    // Contacts of `shape` (convex) with such solid colliders on `mask`, except the collider
    // `self`. The list is the service's own and lasts until the next call.
    const std::vector<Contact>& solidContacts(const Shape& shape, ColliderId self, LayerMask mask = kAllLayers);

    PhysicsWorld& world() { return world_; }
    const PhysicsWorld& world() const { return world_; }
    Collider* colliderOf(ColliderId id) const;
    std::size_t colliderCount() const { return colliders_.size(); }
    std::size_t triggerContactCount() const { return contacts_.size(); }
    // The lists the body loops and the trigger pass walk (as of the last sync).
    std::size_t bodyColliderCount();
    std::size_t triggerCount();
    std::size_t staticColliderCount();

    int order() const override { return kServiceOrderPhysics; }
    void fixedStep() override;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterController;

    void attach(Collider& c);
    void detach(Collider& c);
    void attach(Rigidbody& b);
    void detach(Rigidbody& b);
    void refreshBody(Collider& c);
    // `pose`: the node's pose when the caller has it (a walk down a subtree), else worked out.
    void sync(Collider& c, bool checkBody, const ColliderPose* pose = nullptr);
    void prepare() {
        if (fullSync_) {
            syncTransforms();
        } else {
            if (!nodeChanges_.empty()) syncChangedNodes();
            if (!changedFields_.empty()) syncChangedFields();
        }
    }
    // Takes the colliders on and under the nodes noted since the last sync.
    void syncChangedNodes();
    void syncUnder(Transform& node, const ColliderPose* parentPose);
    // Files the colliders into the body, trigger and still lists again when that changed.
    void sortLists();
    // Takes the shapes of colliders whose size fields or trigger flag changed since the last sync.
    void noteFields(Collider& c);
    void syncChangedFields();
    bool usable(glm::vec3 direction, float maxDistance, const char* query);
    QueryFilter filterFor(LayerMask mask) const;
    RaycastHit toHit(const RayHit& h) const;
    void sweep(Rigidbody& body, glm::vec3 from);
    void sweepShapes(Rigidbody& body, glm::vec3 from);
    // Returns whether the body touched anything solid.
    bool pushOut(Rigidbody& body);
    // Wakes the sleeping bodies whose colliders lie in `area` (something solid changed there).
    void wakeAround(const Bounds& area);
    void fallAsleep(Rigidbody& body);
    void updateTriggers();
    void deliver(const TriggerContacts::Pair& pair, bool enter);
    void reportOnce(const std::string& fault);

    Engine& engine_;
    PhysicsWorld world_;
    NodeChanges& nodeChanges_;
    std::vector<Collider*> colliders_;  // in the order they joined
    // Filed from colliders_ (in its order) by sortLists.
    std::vector<Collider*> bodyColliders_, triggers_, statics_;
    std::vector<Collider*> movers_;  // colliders without a body that act as one (character movers)
    std::vector<Collider*> changedFields_;
    // The attached colliders of each object, in the order they joined, for the walks down a
    // changed subtree.
    ObjectColliders onObject_;
    bool listsStale_ = true;
    std::uint64_t listsVersion_ = 0;  // counts the filings, so a body knows whether its list is current
    std::uint64_t syncPass_ = 0;      // counts the syncs, so a collider under two noted nodes is taken once
    std::vector<Rigidbody*> bodies_;
    TriggerContacts contacts_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers_ = true;
    bool fullSync_ = true;
    bool anySleeping_ = false;         // some body may be asleep
    std::uint64_t bodiesVersion_ = 1;  // counts bodies coming and going
    std::vector<std::string> reported_;
    // Scratch, kept between calls.
    std::vector<RayHit> rayHits_;
    std::vector<ColliderId> ids_;
    std::vector<Contact> pushes_;
    std::vector<std::pair<Collider*, Bounds>> bodied_;  // colliders with a body, and their bounds
    std::vector<TriggerContacts::Pair> ended_, started_;
};

}  // namespace eng
