/*
 * Finds the button under a point by walking the object tree from its roots and presses it. The
 * walk follows draw order and keeps overwriting one result, so the last match wins.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
// Depth-first over an active subtree, later hits replacing earlier ones (drawn on top).
void hitInSubtree(const GameObject& object, glm::vec2 point, glm::vec2 screen, Button*& top) {
    // An inactive object ends the walk for its whole subtree.
    if (!object.activeInHierarchy()) return;
    if (auto* button = object.getComponent<Button>(); button && button->isActiveAndEnabled()) {
        const auto* rect = object.getComponent<RectTransform>();
        if (rect && groupsBlockRaycasts(object) && rect->screenRect(screen).contains(point)) top = button;
    }
    // Children come after their parent's own test, so a button nested in another takes the hit
    // where both contain the point.
    for (const Transform* child : object.transform().children()) hitInSubtree(child->gameObject(), point, screen, top);
}
}  // namespace

glm::vec2 EventSystem::screenSize() const {
    const Screen& screen = engine_.service<Screen>();
    return {static_cast<float>(screen.width()), static_cast<float>(screen.height())};
}

void EventSystem::setScreenSize(glm::vec2 pixels) {
    engine_.service<Screen>().setSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
}

Button* EventSystem::hitTest(glm::vec2 point) const {
    const glm::vec2 size = screenSize();
    Button* top = nullptr;
    for (const GameObject* o : engine_.objects()) {
        // Children are reached through their root; starting from them too would break the draw
        // order.
        if (!o->transform().parent()) hitInSubtree(*o, point, size, top);
    }
    return top;
}

Button* EventSystem::pressAt(glm::vec2 point) {
    Button* hit = hitTest(point);
    Ref<Button> ref(hit);  // its own click may remove it
    // A null result covers no hit, a refused press and a button removed by its own click.
    return hit && hit->press() ? ref.get() : nullptr;
}

}  // namespace eng
