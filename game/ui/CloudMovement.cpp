/*
 * Moves both layers by the same step, then wraps each on its own, so one missing layer does not
 * stop the other.
 */
#include "game/ui/CloudMovement.h"

#include "engine/core/Time.h"

namespace {
constexpr double kFarEdge = 815.13;
constexpr float kNearEdge = -815.13f;
}  // namespace

void CloudMovement::Update() {
    const float step = speed * time().deltaTime();
    eng::Transform* first = skipped_.need(*this, cloud1, "cloud1");
    eng::Transform* second = skipped_.need(*this, cloud2, "cloud2");
    if (first) first->translate({0.0f, 0.0f, step});
    if (second) second->translate({0.0f, 0.0f, step});
    if (first) WrapAround(*first);
    if (second) WrapAround(*second);
}

void CloudMovement::WrapAround(eng::Transform& cloud) {
    const glm::vec3 at = cloud.position();
    // The reset goes to a fixed z and drops any overshoot: a layer at 816 lands on -815.13, not
    // -814.26. Only the far edge is tested.
    if (static_cast<double>(at.z) >= kFarEdge) cloud.setPosition({at.x, at.y, kNearEdge});
}
