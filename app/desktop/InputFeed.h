#pragma once
// Device events into the engine's input layer (engine/input/Input.h) and the interface's
// pointer (engine/ui/EventSystem.h).
//
// Keys go in by their engine names (letters, digits, space, the shifts, the arrows...), the
// mouse buttons as "mouseleft", "mouseright", "mousemiddle", motion in pixels (y up) and the
// wheel in notches; the game's input map turns them into "Horizontal", "Fire1", "Mouse X"...
//
// The pointer. Captured (hidden, relative motion) in play, free on menus:
//   free      a left press goes to the interface first, to the topmost item of the screen
//             layout there that catches it (engine/ui/ScreenLayout.h; a modal panel stops it):
//             a button is pressed, a slider dragged; a press that hits no item captures the
//             pointer;
//   captured  motion feeds "Mouse X"/"Mouse Y", the buttons feed "Fire1"/"Fire2"; the pointer
//             is freed as soon as an element catching hits covers the centre of view (a panel
//             or dialog opened over the crosshair: a menu), see `afterFrame`.
// The mouse sensitivity scales the motion fed in; inverted look swaps up and down.
// "Pause" (Escape, a gamepad's Start), in real keys or scripted ones alike, frees the pointer
// and toggles the pause: it presses the visible resume button when there is one (a button on
// an active object whose name contains "resume"), else the visible pause button ("pause").
// F11 (or Alt+Return) toggles full screen.
//
// Gamepads, through SDL's game controller API (each one opened as it is connected): the sticks
// go in as stick axes ("leftx", "lefty", "rightx", "righty"; y up, a dead zone of kStickDeadZone
// taken out), the right stick scaled by the sensitivity and turned by inverted look as the
// mouse is; the buttons as keys ("gamepada", "gamepadstart"...), the triggers as the keys
// "gamepadlefttrigger" / "gamepadrighttrigger", down past half way and up below a quarter.
// Menus by gamepad: the d-pad moves a focus between the buttons a press could reach now (the
// nearest one that way), A presses the focused button, B presses the visible "back" button
// (else "close", else "resume"); the window draws a ring round the focus (`focusRect`).
#include <optional>

#include <SDL_events.h>
#include <glm/vec2.hpp>

#include "engine/core/Object.h"

#include "engine/ui/ScreenRect.h"

namespace eng {
class Engine;
class GameObject;
class Slider;
struct DrawItem;
}  // namespace eng

namespace app {

class GlWindow;

class InputFeed {
public:
    static constexpr float kStickDeadZone = 0.2f;

    InputFeed(eng::Engine& engine, GlWindow& window);
    ~InputFeed();
    InputFeed(const InputFeed&) = delete;
    InputFeed& operator=(const InputFeed&) = delete;

    // False when the event asks the program to end (the window closed).
    bool handle(const SDL_Event& event);
    bool captured() const { return captured_; }
    float sensitivity = 1.0f;  // times the pixels of mouse motion fed in
    bool invertLook = false;   // up and down swapped
    void setCaptured(bool on);
    // After each tick: frees the pointer when a menu covers the centre of view.
    void afterFrame();
    // Where the d-pad's focus is drawn, if it is on a button a press could reach now.
    std::optional<eng::ScreenRect> focusRect();

private:
    void key(const SDL_KeyboardEvent& key, bool down);
    void mouseButton(const SDL_MouseButtonEvent& button, bool down);
    void dragSlider(int x);
    bool pressPause();
    // ---- gamepads and the pause toggle ----
    void startGamepads();
    void gamepadEvent(const SDL_Event& event);
    void stickMotion(const SDL_ControllerAxisEvent& axis);
    void togglePauseOnKey();
    bool pressButtonNamed(const char* word);
    void menuPad();
    void moveFocus(glm::vec2 direction);
    const eng::DrawItem* focusedItem();

    eng::Engine& engine_;
    GlWindow& window_;
    bool captured_ = false;
    eng::Ref<eng::Slider> dragging_;     // empty once the slider goes
    bool gamepads_ = false;              // the game controller subsystem is ours to close
    bool triggers_[2] = {false, false};  // left, right held
    eng::Ref<eng::GameObject> focus_;    // the d-pad's focus (empty: none yet, or it went)
};

}  // namespace app
