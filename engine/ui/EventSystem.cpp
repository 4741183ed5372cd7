/*
 * Finds the element under a point and presses it if it is a button. The whole hierarchy is walked
 * in draw order and the last match wins, so pressAt, through hitTest and elementAt, acts on what
 * the player sees on top.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {
// For element types with their own `raycastTarget`; Button has no such test and catches hits
// whenever it is active and enabled.
template <class T>
bool catchesByFlag(const GameObject& object) {
    const T* element = object.getComponent<T>();
    return element && element->isActiveAndEnabled() && element->raycastTarget;
}

// Whether the object is an element that takes pointer hits at all (where it lies aside).
bool catchesHits(const GameObject& object) {
    const auto* button = object.getComponent<Button>();
    return (button && button->isActiveAndEnabled()) || catchesByFlag<Image>(object) || catchesByFlag<Text>(object) ||
           catchesByFlag<Slider>(object);
}

// Depth-first over an active subtree, later hits replacing earlier ones (drawn on top).
void hitInSubtree(GameObject& object, glm::vec2 point, glm::vec2 screen, GameObject*& top) {
    // An inactive object hides its whole subtree, so its children need no visit.
    if (!object.activeInHierarchy()) return;
    if (catchesHits(object)) {
        const auto* rect = object.getComponent<RectTransform>();
        // A match does not end the search, and a miss does not skip the children: a child may lie
        // outside its parent's rectangle and still be hit.
        if (rect && groupsBlockRaycasts(object) && rect->screenRect(screen).contains(point)) top = &object;
    }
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

GameObject* EventSystem::elementAt(glm::vec2 point) const {
    const glm::vec2 size = screenSize();
    GameObject* top = nullptr;
    for (GameObject* o : engine_.objects()) {
        // Only roots start a walk; the others are reached through their parents, which keeps
        // sibling order.
        if (!o->transform().parent()) hitInSubtree(*o, point, size, top);
    }
    return top;
}

Button* EventSystem::hitTest(glm::vec2 point) const {
    GameObject* top = elementAt(point);
    Button* button = top ? top->getComponent<Button>() : nullptr;
    // An object can catch the hit through its Image while its Button is disabled; that hit presses
    // nothing.
    return button && button->isActiveAndEnabled() ? button : nullptr;
}

Button* EventSystem::pressAt(glm::vec2 point) {
    Button* hit = hitTest(point);
    Ref<Button> ref(hit);  // its own click may remove it
    // Gives nullptr also when the press went through but a handler removed the button.
    return hit && hit->press() ? ref.get() : nullptr;
}

}  // namespace eng
