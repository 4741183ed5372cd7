#include "game/mission/kit/MiniMap.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

void MiniMap::LateUpdate() {
    eng::Transform* tracked = player.get();
    if (!tracked) return;
    const glm::vec3 at = tracked->position();
    glm::vec3 own = transform().position();
    own.x = at.x;
    own.z = at.z;
    if (!keepHeight) own.y = at.y + height;
    transform().setPosition(own);
    if (!rotateWithPlayer) return;
    const glm::vec3 f = tracked->forward();
    const float yawDegrees = glm::degrees(std::atan2(f.x, f.z));
    // Looking straight down, the top of the map points where the player faces.
    transform().setRotation(eng::eulerDegrees({90.0f, yawDegrees, 0.0f}));
}
