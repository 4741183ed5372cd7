#pragma once
// Collision layers and the masks that queries filter them with.
//
// Every collider sits on one layer, 0..31. A query passes a mask of the layers it sees; a query
// that names no mask sees the default layers: every layer except layer 2, which holds colliders
// that ray casts and sphere checks should not see.
#include <cstdint>

namespace eng {

using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
inline constexpr LayerMask kDefaultRaycastLayers = ~(LayerMask{1} << kIgnoreRaycastLayer);

// The mask bit of `layer` (0..31).
constexpr LayerMask layerBit(int layer) { return LayerMask{1} << static_cast<unsigned>(layer); }

}  // namespace eng
