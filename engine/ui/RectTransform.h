#pragma once
// The screen rectangle of an interface element.
//
// The element's parent is its object's Transform parent. Its anchors are fractions (0..1)
// of the parent's rectangle; the anchor box is the part of the parent they span. The
// element's size is the anchor box's size plus `sizeDelta` (so with equal anchors
// `sizeDelta` is the size itself), and its pivot (a fraction of its own size) sits at the
// anchor box's pivot point moved by `anchoredPosition` pixels. An element whose parent has
// no RectTransform (a canvas root) lays out against the whole screen; a canvas root with a
// `referenceResolution` lays its tree out against that size, scaled to the screen by the
// rule in ScreenLayout.h ({0, 0}: screen pixels, no scaling).
//
// Rotation and scale of the scene nodes are ignored: interface rectangles stay upright.
// All lengths are pixels in screen space (see ScreenRect.h).
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/ScreenRect.h"

namespace eng {

class RectTransform final : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 referenceResolution{0.0f, 0.0f};  // read on a canvas root only

    // Makes the element cover its parent exactly (anchors 0..1, no offset, no extra size).
    void stretchToParent();

    // The rectangle on a screen of `screenSize` pixels, through the parent chain (and the
    // canvas root's scale).
    ScreenRect screenRect(glm::vec2 screenSize) const;
    // The rectangle inside a given parent rectangle (one step of the chain).
    ScreenRect rectIn(const ScreenRect& parent) const;
};

}  // namespace eng
