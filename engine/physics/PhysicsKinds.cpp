/*
 * Tells the global component registry which physics components scene content can use, and which of
 * their fields and operations it can reach by name. Each add<T>() call returns an object on which
 * field() and op() calls are chained, pairing a content name with a member pointer. Field values
 * are converted by the FieldCodec specialisations, so PhysicsFields.h has to be included ahead of
 * the calls that use its types.
 */
#include "engine/physics/PhysicsKinds.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/PhysicsFields.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Terrain.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/WaypointMover.h"

namespace eng {

namespace {
// Gives the inherited isTrigger as a member of T. The expression &SphereCollider::isTrigger would
// still have the type "member of Collider", because the field is declared in the base, and
// templates do not convert member pointers while deducing types. The cast makes it match the other
// pointers registered for T. T must derive from Collider, or the cast does not compile.
template <class T>
ColliderField<bool> T::*triggerOf() {
    return static_cast<ColliderField<bool> T::*>(&Collider::isTrigger);
}
}  // namespace

// In each pair the compiler checks only the pointer. Renaming a C++ member breaks the build here,
// but changing a string compiles and leaves content that uses the old name without a match.
void registerPhysicsKinds() {
    auto& registry = ComponentRegistry::global();
    registry.add<SphereCollider>("SphereCollider")
        .field("isTrigger", triggerOf<SphereCollider>())
        .field("center", &SphereCollider::center)
        .field("radius", &SphereCollider::radius);
    registry.add<BoxCollider>("BoxCollider")
        .field("isTrigger", triggerOf<BoxCollider>())
        .field("center", &BoxCollider::center)
        .field("size", &BoxCollider::size);
    registry.add<CapsuleCollider>("CapsuleCollider")
        .field("isTrigger", triggerOf<CapsuleCollider>())
        .field("center", &CapsuleCollider::center)
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("direction", &CapsuleCollider::direction);
    registry.add<TerrainCollider>("TerrainCollider")
        .field("isTrigger", triggerOf<TerrainCollider>())
        .field("samplesX", &TerrainCollider::samplesX)
        .field("samplesZ", &TerrainCollider::samplesZ)
        .field("spacing", &TerrainCollider::spacing)
        .field("heights", &TerrainCollider::heights);
    registry.add<Terrain>("Terrain")
        .field("detailObjectDistance", &Terrain::detailObjectDistance)
        .field("treeDistance", &Terrain::treeDistance)
        .field("treeBillboardDistance", &Terrain::treeBillboardDistance)
        .field("basemapDistance", &Terrain::basemapDistance);
    registry.add<CharacterController>("CharacterController")
        .field("center", &CharacterController::center)
        .field("radius", &CharacterController::radius)
        .field("height", &CharacterController::height)
        .field("slopeLimit", &CharacterController::slopeLimit)
        .field("minMoveDistance", &CharacterController::minMoveDistance);
    registry.add<Rigidbody>("Rigidbody")
        .field("mass", &Rigidbody::mass)
        .field("drag", &Rigidbody::drag)
        .field("angularDrag", &Rigidbody::angularDrag)
        .field("useGravity", &Rigidbody::useGravity)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("friction", &Rigidbody::friction)
        .field("sleepThreshold", &Rigidbody::sleepThreshold);
    registry.add<NavMeshAgent>("NavMeshAgent")
        .field("speed", &NavMeshAgent::speed)
        .field("angularSpeed", &NavMeshAgent::angularSpeed)
        .field("acceleration", &NavMeshAgent::acceleration)
        .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .field("baseOffset", &NavMeshAgent::baseOffset)
        .field("radius", &NavMeshAgent::radius)
        .field("height", &NavMeshAgent::height)
        .field("autoBraking", &NavMeshAgent::autoBraking)
        .field("updateRotation", &NavMeshAgent::updateRotation)
        .op("Stop", &NavMeshAgent::stop)
        .op("Resume", &NavMeshAgent::resume);
    // The loopType and events values have their own text and object forms in PhysicsFields.h. An
    // event is parsed into a temporary and assigned only once it is complete, so a bad one leaves
    // the target as it was.
    registry.add<WaypointMover>("WaypointMover")
        .field("waypoints", &WaypointMover::waypoints)
        .field("path", &WaypointMover::path)
        .field("speed", &WaypointMover::speed)
        .field("loopType", &WaypointMover::loopType)
        .field("onStart", &WaypointMover::onStart)
        .field("moveToPath", &WaypointMover::moveToPath)
        .field("orientToPath", &WaypointMover::orientToPath)
        .field("events", &WaypointMover::events)
        .op("StartMove", &WaypointMover::startMove)
        .op("Stop", &WaypointMover::stop)
        .op("Pause", &WaypointMover::pause)
        .op("PauseFor", &WaypointMover::pauseFor)
        .op("Resume", &WaypointMover::resume)
        .op("ChangeSpeed", &WaypointMover::changeSpeed);
}

}  // namespace eng
