/*
 * Switches game objects and buttons on and off for three small menu components.
 */
#include "game/menus/screens/MenuPanels.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/menus/screens/MenuUi.h"

bool DeveloperOnly::shown = false;

void DeveloperOnly::Awake() {
    if (!shown) gameObject().setActive(false);
}

void ReturnPanel::Cover() {
    covered_.clear();
    for (const auto& screen : covers) {
        eng::GameObject* object = screen.get();
        // Screens already hidden are left out so that Back does not open them, and the panel is
        // left out in case its own list names it.
        if (!object || !object->activeSelf() || object == &gameObject()) continue;
        covered_.push_back(screen);
        object->setActive(false);
    }
}

void ReturnPanel::Back() {
    MenuUi::click(*this);
    gameObject().setActive(false);
    for (const auto& screen : covered_) {
        if (eng::GameObject* object = screen.get()) object->setActive(true);
    }
    // Emptied so that a later Back without a Cover shows nothing again.
    covered_.clear();
}

void LockVeil::OnEnable() { lock(true); }
void LockVeil::OnDisable() { lock(false); }

void LockVeil::lock(bool locked) {
    eng::Transform* parent = gameObject().transform().parent();
    // A veil at the top of the hierarchy has no parent, which is logged like a parent without a
    // button.
    eng::Button* button = parent ? parent->gameObject().getComponent<eng::Button>() : nullptr;
    if (!button) {
        MenuUi::skipped(*this, "no button on its parent");
        return;
    }
    button->interactable = !locked;
}
