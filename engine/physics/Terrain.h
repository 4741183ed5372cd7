#pragma once
// The ground's drawing distances (world units from the camera). The front end draws detail
// objects (grass, small rocks), trees, tree billboards and the low-detail base map within
// them; a game may lower them when frames run slow. Headless they are plain state. It sits
// with the ground's collider; the scene's terrain is `engine.findObjectOfType<Terrain>()`.
#include "engine/core/Component.h"

namespace eng {

class Terrain : public Component {
public:
    float detailObjectDistance = 80.0f;
    float treeDistance = 5000.0f;
    float treeBillboardDistance = 50.0f;
    float basemapDistance = 1000.0f;
};

}  // namespace eng
