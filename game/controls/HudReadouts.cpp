/*
 * Feeds two pieces of HUD text: the ammunition figures, compared with the shown text on each
 * frame, and the key help, written once at start. registerControlsKinds enters both components and
 * their fields in the global component registry under string names. The object references may be
 * empty, so they are tested before use.
 */
#include "game/controls/HudReadouts.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/weapon/rifle/Gun.h"
#include "game/weapon/rifle/kit/RifleHandler.h"

namespace game {

std::string keyHelpText() {
    struct Binding {
        const char* keys;
        const char* what;
    };
    // Written by hand, not derived from defaultInputMap, so a binding changed there must be
    // changed here too.
    static constexpr Binding kBindings[] = {
        {"Mouse", "look"},
        {"W A S D / arrows", "walk"},
        {"Left Shift", "sprint"},
        {"Space", "jump"},
        {"Left button", "fire"},
        {"Right button", "scope in / out"},
        {"Wheel", "zoom while scoped"},
        {"Right Shift", "hold breath"},
        {"R", "reload"},
        {"Q", "next rifle"},
        {"Z X / C V", "aim offset down up / left right"},
        {"Esc", "pause / resume"},
        {"F1", "show / hide this help"},
        {"Gamepad", "right stick look, left stick walk"},
        {"", "RT fire, LT scope, LB RB zoom"},
        {"", "A jump, Start pause, Back help"},
    };
    std::string text;
    for (const Binding& b : kBindings) {
        if (!text.empty()) text += '\n';
        // An empty keys string marks a continuation of the row above: it gets a four-space indent
        // and no colon, as in "    A jump, Start pause, Back help".
        text += b.keys[0] ? std::string(b.keys) + ": " + b.what : std::string("    ") + b.what;
    }
    return text;
}

void registerControlsKinds() {
    auto& kinds = eng::ComponentRegistry::global();
    kinds.add<AmmoReadout>("AmmoReadout").field("rifles", &AmmoReadout::rifles).field("readout", &AmmoReadout::readout);
    kinds.add<KeyHelp>("KeyHelp")
        .field("panel", &KeyHelp::panel)
        .field("lines", &KeyHelp::lines)
        .field("showFirstTime", &KeyHelp::showFirstTime);
}

}  // namespace game

void AmmoReadout::Update() {
    eng::Text* text = readout.get();
    if (!text) return;
    const RifleHandler* handler = rifles.get();
    const Gun* gun = handler ? handler->current() : nullptr;
    std::string shown = gun ? std::to_string(gun->Clip) + " / " + std::to_string(gun->ClipSize) : "- / -";
    // Assigns only when the figures differ, so an unchanged magazine leaves the text untouched.
    if (text->text != shown) text->text = std::move(shown);
}

void KeyHelp::Start() {
    if (eng::Text* text = lines.get()) text->text = game::keyHelpText();
    eng::GameObject* shown = panel.get();
    // Leaves before the flag is written, so a help without a panel does not use up the one first
    // showing.
    if (!shown) return;
    const bool first = showFirstTime && eng::Prefs::getInt(kShownKey) == 0;
    // Set in both cases, so a panel left open in the scene is closed when this is not the first
    // showing.
    shown->setActive(first);
    if (first) eng::Prefs::setInt(kShownKey, 1);
}

void KeyHelp::Update() {
    const auto& input = engine().service<eng::Input>();
    if (!input.buttonPressed("Help")) return;
    if (eng::GameObject* shown = panel.get()) shown->setActive(!shown->activeSelf());
}
