#pragma once
// Registers the physics component kinds with the component registry:
//   "SphereCollider"       isTrigger, center, radius
//   "BoxCollider"          isTrigger, center, size
//   "CapsuleCollider"      isTrigger, center, radius, height, direction
//   "TerrainCollider"      isTrigger, samplesX, samplesZ, spacing, heights
//   "Terrain"              detailObjectDistance, treeDistance, treeBillboardDistance,
//                          basemapDistance
//   "CharacterController"  center, radius, height, slopeLimit, minMoveDistance
//   "Rigidbody"            mass, drag, angularDrag, useGravity, isKinematic
//   "NavMeshAgent"         speed, angularSpeed, acceleration, stoppingDistance, baseOffset,
//                          autoBraking, updateRotation; operations Stop(), Resume()
//   "WaypointMover"        waypoints, path, speed, loopType, onStart, moveToPath, orientToPath,
//                          events; operations StartMove(), Stop(), Pause(), PauseFor(seconds),
//                          Resume(), ChangeSpeed(speed)
// Call once at program start, before scene content is loaded (calling again is harmless).
namespace eng {

void registerPhysicsKinds();

}  // namespace eng
