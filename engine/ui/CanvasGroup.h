#pragma once
// Settings shared by everything under one object: alpha, whether the elements take input,
// and whether they catch pointer hits at all.
//
// Groups nest: alphas multiply, and any enabled group above with `interactable` false (or
// `blocksRaycasts` false) turns that off for the whole subtree. A disabled group has no effect.
#include "engine/core/Component.h"

namespace eng {

class GameObject;

class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;          // 0 = invisible, 1 = opaque
    bool interactable = true;    // false: buttons and sliders below ignore presses
    bool blocksRaycasts = true;  // false: pointer hits pass through the subtree
};

// The combined effect of the enabled groups on `object` and its parents.
float groupAlpha(const GameObject& object);
bool groupsAllowInteraction(const GameObject& object);
bool groupsBlockRaycasts(const GameObject& object);

}  // namespace eng
