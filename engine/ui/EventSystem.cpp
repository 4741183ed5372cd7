#include "engine/ui/EventSystem.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
// Depth-first over an active subtree, later hits replacing earlier ones (drawn on top).
void hitInSubtree(const GameObject& object, glm::vec2 point, glm::vec2 screen, Button*& top) {
    if (!object.activeInHierarchy()) return;
    if (auto* button = object.getComponent<Button>(); button && button->isActiveAndEnabled()) {
        const auto* rect = object.getComponent<RectTransform>();
        if (rect && groupsBlockRaycasts(object) && rect->screenRect(screen).contains(point)) top = button;
    }
    for (const Transform* child : object.transform().children()) hitInSubtree(child->gameObject(), point, screen, top);
}
}  // namespace

Button* EventSystem::hitTest(glm::vec2 point) const {
    Button* top = nullptr;
    for (const GameObject* o : engine_.objects()) {
        if (!o->transform().parent()) hitInSubtree(*o, point, screenSize_, top);
    }
    return top;
}

Button* EventSystem::pressAt(glm::vec2 point) {
    Button* hit = hitTest(point);
    return hit && hit->press() ? hit : nullptr;
}

}  // namespace eng
