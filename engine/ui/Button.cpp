/*
 * Gates a press and runs its effects in a fixed order, allowing for handlers that remove the
 * button.
 */
#include "engine/ui/Button.h"

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace eng {

void Button::bind(GameObject& target, std::string operation, Value argument) {
    OperationBinding b;
    b.target = &target;
    b.operation = std::move(operation);
    b.argument = std::move(argument);
    onClick.push_back(std::move(b));
}

bool Button::canPress() const { return interactable && isActiveAndEnabled() && groupsAllowInteraction(gameObject()); }

bool Button::press() {
    if (!canPress()) return false;
    // Selected first: a handler may ask which element was just pressed.
    engine().service<EventSystem>().setSelected(&gameObject());
    // A binding may remove this button. `clicked` is its member, so it is called only while the
    // reference holds; the press still counts as done.
    Ref<Button> self(this);
    invokeAll(onClick, engine(), {}, "button '" + gameObject().name() + "'");
    if (self) clicked.call();
    return true;
}

}  // namespace eng
