#pragma once
// Settings shared by everything under one object: alpha, whether the elements take input,
// and whether they catch pointer hits at all.
//
// Groups nest: alphas multiply, and any enabled group above with `interactable` false (or
// `blocksRaycasts` false) turns that off for the whole subtree. A disabled group has no effect.
// A `modal` group makes its subtree a modal panel: while it is shown, presses stop at it
// everywhere on the screen (ScreenLayout.h), and it needs a backdrop (an image with the
// "backdrop" role over the whole screen) that dims what lies behind it (ScreenAudit.h).
#include "engine/core/Component.h"

namespace eng {

class GameObject;

class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;          // 0 = invisible, 1 = opaque
    bool interactable = true;    // false: buttons and sliders below ignore presses
    bool blocksRaycasts = true;  // false: pointer hits pass through the subtree
    bool modal = false;          // true: a modal panel (see above)
};

// The combined effect of the enabled groups on `object` and its parents.
float groupAlpha(const GameObject& object);
bool groupsAllowInteraction(const GameObject& object);
bool groupsBlockRaycasts(const GameObject& object);

}  // namespace eng
