#pragma once
// A pressable interface element.
//
// A press (from a pointer hit, see EventSystem::pressAt, or from code) goes through only when
// the button is interactable, every canvas group above lets input through, and the button
// is active and enabled. Then, in this order: the button becomes the selected element, its
// content bindings fire in list order, and its code listeners fire in the order added.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/OperationBinding.h"

namespace eng {

class Button final : public Component {
public:
    bool interactable = true;
    std::vector<OperationBinding> onClick;  // scene-configured
    CallbackList<> clicked;                 // code listeners

    // Binds an operation in code (the target found by path when it fires).
    void bind(GameObject& target, std::string operation, Value argument = {});
    // Whether a press would go through now.
    bool canPress() const;
    // Presses the button; false when it did not go through.
    bool press();
};

}  // namespace eng
