#pragma once
// Two small HUD helpers for the player's hands.
//
// AmmoReadout writes "<rounds in the magazine> / <magazine size>" of the rifle in hand (the
// rig's RifleHandler decides which that is) into `readout`, each frame the figures change;
// "- / -" while no rifle is in hand.
//
// KeyHelp shows `panel` (the list of every binding, written into `lines` from keyHelpText())
// the first time a hunt starts on this save ("KeysShown" in the player's options store is then
// set to 1), and F1 (or the gamepad's Back button) shows or hides it at any time.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

class RifleHandler;

namespace game {

// The controls as the key help lists them, one binding a line.
std::string keyHelpText();
void registerControlsKinds();

}  // namespace game

class AmmoReadout : public eng::Component {
public:
    eng::Ref<RifleHandler> rifles;  // the rig's rifle handler
    eng::Ref<eng::Text> readout;

    void Update() override;
};

class KeyHelp : public eng::Component {
public:
    static constexpr const char* kShownKey = "KeysShown";

    eng::Ref<eng::GameObject> panel;  // shown and hidden
    eng::Ref<eng::Text> lines;        // takes keyHelpText() at start
    bool showFirstTime = true;        // open it once on a save that has not seen it

    void Start() override;
    void Update() override;
};
