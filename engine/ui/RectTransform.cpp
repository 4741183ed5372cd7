/*
 * Works out an element's rectangle by climbing to the canvas root, then applying anchors, pivot
 * and offsets one parent at a time on the way back down. The steps run in canvas units, and only
 * the final result is multiplied by the root's scale.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScreenLayout.h"

namespace eng {

void RectTransform::stretchToParent() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {0.0f, 0.0f};
    sizeDelta = {0.0f, 0.0f};
}

// With a parent 0 to 200 wide, both anchors and the pivot at 0.5, size 100 and offset 10, the
// pivot lands at 110 and the element spans 60 to 160.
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

namespace {
// The rectangle in canvas units, and the canvas scale of the chain's root.
ScreenRect canvasRect(const RectTransform& rect, glm::vec2 screenSize, float& scale) {
    const Transform* parentNode = rect.transform().parent();
    const RectTransform* parentRect = parentNode ? parentNode->gameObject().getComponent<RectTransform>() : nullptr;
    if (parentRect) return rect.rectIn(canvasRect(*parentRect, screenSize, scale));
    scale = canvasScale(screenSize, rect.referenceResolution);
    return rect.rectIn(ScreenRect{{0.0f, 0.0f}, screenSize / scale});
}
}  // namespace

ScreenRect RectTransform::screenRect(glm::vec2 screenSize) const {
    float scale = 1.0f;
    ScreenRect r = canvasRect(*this, screenSize, scale);
    r.min *= scale;
    r.max *= scale;
    return r;
}

}  // namespace eng
