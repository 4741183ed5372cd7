#pragma once
// Registers the drawing component kinds with the component registry:
//   "PrimitiveShape"  fields shape, size, center, color
// Call once at program start, before scene content is loaded (calling again is harmless).
namespace eng {

void registerRenderKinds();

}  // namespace eng
