#pragma once
// Registers the drawing component kinds with the component registry:
//   "PrimitiveShape"  fields shape, size, center, color
//   "Material", "MeshRenderer", "SkinnedMeshRenderer", "TerrainRenderer", "WaterRenderer",
//   "ParticleEmitter", "LineRenderer", "Light", "Sky" (RenderComponents.h)
// Call once at program start, before scene content is loaded (calling again is harmless).
namespace eng {

void registerRenderKinds();

}  // namespace eng
