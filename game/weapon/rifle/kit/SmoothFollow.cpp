/*
 * Eases the object toward a point behind and above what it follows, then aims it there.
 */
#include "game/weapon/rifle/kit/SmoothFollow.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void SmoothFollow::LateUpdate() {
    eng::Transform* followed = target ? target.get() : transform().parent();
    if (!followed) return;
    const glm::vec3 goal = followed->position() - followed->forward() * distance + glm::vec3(0.0f, height, 0.0f);
    // At damping 5 a 0.02 s frame covers a tenth of the way; the clamp stops a long one
    // overshooting.
    const float share = std::clamp(damping * time().deltaTime(), 0.0f, 1.0f);
    transform().setPosition(glm::mix(transform().position(), goal, share));
    transform().lookAt(followed->position());
}
