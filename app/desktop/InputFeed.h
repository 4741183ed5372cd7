#pragma once
// Device events into the engine's input layer (engine/input/Input.h) and the interface's
// pointer (engine/ui/EventSystem.h).
//
// Keys go in by their engine names (letters, digits, space, the shifts, the arrows...), the
// mouse buttons as "mouseleft", "mouseright", "mousemiddle", motion in pixels (y up) and the
// wheel in notches; the game's input map turns them into "Horizontal", "Fire1", "Mouse X"...
//
// The pointer. Captured (hidden, relative motion) in play, free on menus:
//   free      a left press goes to the interface first (a button under it is pressed, a slider
//             under it is dragged); a press that hits no element captures the pointer;
//   captured  motion feeds "Mouse X"/"Mouse Y", the buttons feed "Fire1"/"Fire2"; the pointer
//             is freed as soon as an element catching hits covers the centre of view (a panel
//             or dialog opened over the crosshair: a menu), see `afterFrame`.
// The mouse sensitivity scales the motion fed in; inverted look swaps up and down.
// Escape frees the pointer and presses the visible pause button, when there is one (a button
// on an active object whose name contains "pause"). F11 (or Alt+Return) toggles full screen.
#include <SDL_events.h>

#include "engine/core/Object.h"

namespace eng {
class Engine;
class Slider;
}  // namespace eng

namespace app {

class GlWindow;

class InputFeed {
public:
    InputFeed(eng::Engine& engine, GlWindow& window) : engine_(engine), window_(window) {}

    // False when the event asks the program to end (the window closed).
    bool handle(const SDL_Event& event);
    bool captured() const { return captured_; }
    float sensitivity = 1.0f;  // times the pixels of mouse motion fed in
    bool invertLook = false;   // up and down swapped
    void setCaptured(bool on);
    // After each tick: frees the pointer when a menu covers the centre of view.
    void afterFrame();

private:
    void key(const SDL_KeyboardEvent& key, bool down);
    void mouseButton(const SDL_MouseButtonEvent& button, bool down);
    void dragSlider(int x);
    bool pressPause();

    eng::Engine& engine_;
    GlWindow& window_;
    bool captured_ = false;
    eng::Ref<eng::Slider> dragging_;  // empty once the slider goes
};

}  // namespace app
