/*
 * Turns anchors, pivot and offsets into pixel rectangles, resolving the parent's rectangle first
 * and then placing the element inside it.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace eng {

void RectTransform::stretchToParent() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {0.0f, 0.0f};
    sizeDelta = {0.0f, 0.0f};
}

// In an 800 by 600 parent at the origin, the default fields put both anchors at (400, 300), so the
// 100 by 100 element spans (350, 250) to (450, 350).
ScreenRect RectTransform::rectIn(const ScreenRect& parent) const {
    const glm::vec2 parentSize = parent.size();
    const glm::vec2 boxMin = parent.min + anchorMin * parentSize;
    const glm::vec2 boxMax = parent.min + anchorMax * parentSize;
    const glm::vec2 size = (boxMax - boxMin) + sizeDelta;
    const glm::vec2 pivotAt = boxMin + (boxMax - boxMin) * pivot + anchoredPosition;
    ScreenRect r;
    r.min = pivotAt - size * pivot;
    r.max = r.min + size;
    return r;
}

ScreenRect RectTransform::screenRect(glm::vec2 screenSize) const {
    const Transform* parentNode = transform().parent();
    // Only the direct parent is asked; a plain node in between ends the chain, even if
    // RectTransforms lie above it.
    const RectTransform* parentRect = parentNode ? parentNode->gameObject().getComponent<RectTransform>() : nullptr;
    const ScreenRect parent = parentRect ? parentRect->screenRect(screenSize) : ScreenRect{{0.0f, 0.0f}, screenSize};
    return rectIn(parent);
}

}  // namespace eng
