/*
 * Folds the settings of the enabled canvas groups met on the way from an object up to its root
 * into one alpha or one yes/no answer. With no groups the answers are 1 and true.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

namespace {
template <class F>
void forEachGroup(const GameObject& object, F&& visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject().getComponents<CanvasGroup>()) {
            if (g->enabled()) visit(*g);
        }
    }
}
}  // namespace

float groupAlpha(const GameObject& object) {
    float a = 1.0f;
    // Clamped per group, so alphas of 2 and 0.5 give 0.5, not 1.
    forEachGroup(object, [&](const CanvasGroup& g) { a *= std::clamp(g.alpha, 0.0f, 1.0f); });
    return a;
}

bool groupsAllowInteraction(const GameObject& object) {
    bool allowed = true;
    forEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

bool groupsBlockRaycasts(const GameObject& object) {
    bool blocks = true;
    forEachGroup(object, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
    return blocks;
}

}  // namespace eng
