/*
 * Translates SDL events into the engine's key, mouse and stick events, and lets a mouse or gamepad
 * work the interface. handle takes the events one by one, while afterFrame acts on the resulting
 * input state and the current draw list. The captured flag decides where the mouse goes: captured,
 * it turns the view and its buttons reach the game; free, a left press goes to the interface, or
 * captures the pointer if nothing there catches it. The slider being dragged and the button in
 * focus are kept as handles between calls.
 */
#include "app/desktop/InputFeed.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include <SDL.h>

#include "app/desktop/GlWindow.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenLayout.h"
#include "engine/ui/Slider.h"

namespace app {
namespace {

// The engine's name of an SDL key, or "" for a key the engine does not know.
std::string keyName(SDL_Keycode code) {
    // SDL's letter codes are consecutive, as are the digits and F1 to F12, so an offset gives the
    // name: SDLK_c is 2 past SDLK_a and yields "c".
    if (code >= SDLK_a && code <= SDLK_z) return {static_cast<char>('a' + (code - SDLK_a))};
    if (code >= SDLK_0 && code <= SDLK_9) return {static_cast<char>('0' + (code - SDLK_0))};
    if (code >= SDLK_F1 && code <= SDLK_F12) return "f" + std::to_string(code - SDLK_F1 + 1);
    switch (code) {
        case SDLK_SPACE: return "space";
        case SDLK_RETURN: return "return";
        case SDLK_ESCAPE: return "escape";
        case SDLK_TAB: return "tab";
        case SDLK_BACKSPACE: return "backspace";
        case SDLK_LSHIFT: return "leftshift";
        case SDLK_RSHIFT: return "rightshift";
        case SDLK_LCTRL: return "leftcontrol";
        case SDLK_RCTRL: return "rightcontrol";
        case SDLK_LALT: return "leftalt";
        case SDLK_RALT: return "rightalt";
        case SDLK_UP: return "up";
        case SDLK_DOWN: return "down";
        case SDLK_LEFT: return "left";
        case SDLK_RIGHT: return "right";
        // The empty name makes key drop the event.
        default: return {};
    }
}

const char* mouseName(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return "mouseleft";
        case SDL_BUTTON_RIGHT: return "mouseright";
        case SDL_BUTTON_MIDDLE: return "mousemiddle";
        default: return nullptr;
    }
}

// Finds word anywhere in name, ignoring the case of name only, so word must be given in lower
// case.
bool nameHas(const std::string& name, const char* word) {
    std::string lower(name);
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find(word) != std::string::npos;
}

// The engine's key name of a gamepad button, or nullptr for one the game has no use for.
const char* padButtonName(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "gamepada";
        case SDL_CONTROLLER_BUTTON_B: return "gamepadb";
        case SDL_CONTROLLER_BUTTON_X: return "gamepadx";
        case SDL_CONTROLLER_BUTTON_Y: return "gamepady";
        case SDL_CONTROLLER_BUTTON_BACK: return "gamepadback";
        case SDL_CONTROLLER_BUTTON_GUIDE: return "gamepadguide";
        case SDL_CONTROLLER_BUTTON_START: return "gamepadstart";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "gamepadleftstick";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "gamepadrightstick";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "gamepadleftshoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "gamepadrightshoulder";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "gamepaddpadup";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "gamepaddpaddown";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "gamepaddpadleft";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "gamepaddpadright";
        default: return nullptr;
    }
}

}  // namespace

void InputFeed::setCaptured(bool on) {
    captured_ = on;
    // In relative mode SDL hides the cursor and keeps reporting motion past the window's edge, so
    // the view can turn without end.
    SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
}

void InputFeed::afterFrame() {
    // The pause toggle and the pad run first, whether or not the mouse is captured; either may
    // press a button and change which panels are open.
    togglePauseOnKey();
    menuPad();
    if (!captured_) return;
    const eng::DrawList& list = engine_.service<eng::ScreenLayout>().current();
    // Something that catches a press at the middle of the screen means a panel has opened over the
    // view, so the pointer is given back to reach it.
    if (list.hitAt(list.screen * 0.5f) != eng::DrawList::npos) setCaptured(false);
}

bool InputFeed::handle(const SDL_Event& event) {
    auto& input = engine_.service<eng::Input>();
    switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_KEYDOWN: key(event.key, true); break;
        case SDL_KEYUP: key(event.key, false); break;
        case SDL_MOUSEBUTTONDOWN: mouseButton(event.button, true); break;
        case SDL_MOUSEBUTTONUP: mouseButton(event.button, false); break;
        case SDL_MOUSEMOTION:
            if (captured_) {
                // SDL's yrel grows downwards: a push of 4 away from the player arrives as -4 and
                // becomes 4 up, or -4 with invertLook.
                const auto up = static_cast<float>(invertLook ? event.motion.yrel : -event.motion.yrel);
                input.push(
                    eng::InputEvent::mouseMove(sensitivity * static_cast<float>(event.motion.xrel), sensitivity * up));
            } else if (dragging_)
                dragSlider(event.motion.x);
            break;
        case SDL_MOUSEWHEEL: input.push(eng::InputEvent::wheel(static_cast<float>(event.wheel.y))); break;
        case SDL_WINDOWEVENT:
            // A window without focus must not go on holding the pointer.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setCaptured(false);
            break;
        default: gamepadEvent(event); break;
    }
    return true;
}

void InputFeed::key(const SDL_KeyboardEvent& key, bool down) {
    // Auto-repeat is dropped, so a key held down is one press until its release.
    if (key.repeat) return;
    const SDL_Keycode code = key.keysym.sym;
    // F11 and Alt+Return belong to the window, and their press is not passed on as a key.
    if (down && (code == SDLK_F11 || (code == SDLK_RETURN && (key.keysym.mod & KMOD_ALT)))) {
        window_.toggleFullScreen();
        return;
    }
    const std::string name = keyName(code);
    if (!name.empty()) engine_.service<eng::Input>().push(eng::InputEvent::key(name, down));
}

void InputFeed::mouseButton(const SDL_MouseButtonEvent& button, bool down) {
    const char* name = mouseName(button.button);
    if (!name) return;
    // The release of any known button ends a slider drag, not only that of the left one.
    if (!down) dragging_ = {};
    if (captured_ || !down || button.button != SDL_BUTTON_LEFT) {
        // Releases pass even with a free pointer; otherwise a button held while the capture ended
        // would stay down in the engine. Right and middle presses with a free pointer are dropped.
        if (captured_ || !down) engine_.service<eng::Input>().push(eng::InputEvent::key(name, down));
        return;
    }
    // Free pointer, left press: the interface first (screen origin bottom-left), as the screen
    // layout drew it: the topmost item there that catches the press takes it.
    const glm::vec2 at(static_cast<float>(button.x), static_cast<float>(window_.height() - button.y));
    auto& layout = engine_.service<eng::ScreenLayout>();
    const eng::DrawList& list = layout.current();
    const std::size_t hit = list.hitAt(at);
    if (hit == eng::DrawList::npos) {
        // This press only takes the pointer and is not pushed as "mouseleft", so the click that
        // returns to the game does not count as one in it.
        setCaptured(true);
        return;
    }
    const eng::DrawItem& item = list.items[hit];
    // An item that is neither a usable slider nor a button still swallows the press, so a click on
    // a plain panel does not capture the pointer.
    if (item.slider && item.pressable) {
        dragging_ = eng::Ref<eng::Slider>(const_cast<eng::Slider*>(item.slider));
        // The press itself already moves the slider to the pointer, before any motion.
        dragSlider(button.x);
    } else if (item.button) {
        // The button is taken out of the item first, because the item belongs to the list that is
        // invalidated next.
        auto* pressed = const_cast<eng::Button*>(item.button);
        layout.invalidate();  // the press may open or close panels
        pressed->press();
    }
}

void InputFeed::dragSlider(int x) {
    // The handle is tested on each motion, since the slider can go away in the middle of a drag.
    auto* rect = dragging_ ? dragging_->gameObject().getComponent<eng::RectTransform>() : nullptr;
    if (!rect) return;
    const eng::ScreenRect r = rect->screenRect(engine_.service<eng::EventSystem>().screenSize());
    // A width of at least 1 keeps the division below from dividing by zero.
    const float width = std::max(r.size().x, 1.0f);
    // With the left edge at 200 and a width of 400, x = 300 gives t = 0.25, which on a slider from
    // 0 to 2 sets 0.5. Past either end the value stays at that end.
    const float t = std::clamp((static_cast<float>(x) - r.min.x) / width, 0.0f, 1.0f);
    dragging_->setValue(dragging_->minValue() + t * (dragging_->maxValue() - dragging_->minValue()));
}

bool InputFeed::pressPause() { return pressButtonNamed("pause"); }

// ---- gamepads and the pause toggle ----

InputFeed::InputFeed(eng::Engine& engine, GlWindow& window) : engine_(engine), window_(window) { startGamepads(); }

InputFeed::~InputFeed() {
    // SDL counts the starts of a subsystem, so only a start that succeeded may be matched by a
    // quit.
    if (gamepads_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Gamepads connected now arrive as "added" events at the next poll, as later ones do.
void InputFeed::startGamepads() { gamepads_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }

void InputFeed::gamepadEvent(const SDL_Event& event) {
    auto& input = engine_.service<eng::Input>();
    switch (event.type) {
        // SDL sends buttons and axes only for an opened controller. Here "which" is a device
        // index, whereas the removal event carries an instance id, hence the lookup there.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.cdevice.which)) {
                SDL_GameControllerClose(pad);
            }
            // A stick held over as the pad goes away sends no motion back to the centre, so the
            // zeros end its last push.
            for (const char* stick : {"leftx", "lefty", "rightx", "righty"})
                input.push(eng::InputEvent::stick(stick, 0.0f));
            break;
        case SDL_CONTROLLERAXISMOTION: stickMotion(event.caxis); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const char* name = padButtonName(event.cbutton.button);
            if (name) input.push(eng::InputEvent::key(name, event.type == SDL_CONTROLLERBUTTONDOWN));
            break;
        }
        default: break;
    }
}

void InputFeed::stickMotion(const SDL_ControllerAxisEvent& axis) {
    auto& input = engine_.service<eng::Input>();
    // The axis runs from -32768 to 32767, so the clamp trims the slight excess on the negative
    // side.
    const float raw = std::clamp(static_cast<float>(axis.value) / 32767.0f, -1.0f, 1.0f);
    if (axis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        const bool right = axis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
        bool& held = triggers_[right ? 1 : 0];
        // Two thresholds keep a trigger resting near one of them from flickering: 0.6 presses it,
        // a slip to 0.4 still holds it, and 0.25 or less lets go.
        const bool now = held ? raw > 0.25f : raw > 0.5f;
        // Axis events keep coming while the trigger moves, but only a change of state becomes a
        // key event.
        if (now != held) {
            held = now;
            input.push(eng::InputEvent::key(right ? "gamepadrighttrigger" : "gamepadlefttrigger", now));
        }
        return;
    }
    // What lies beyond the dead zone is stretched back to 0..1, so movement starts from zero
    // instead of with a jump. With a dead zone of 0.2, for example, a raw 0.6 becomes 0.4 / 0.8 =
    // 0.5.
    const float magnitude =
        std::abs(raw) <= kStickDeadZone ? 0.0f : (std::abs(raw) - kStickDeadZone) / (1.0f - kStickDeadZone);
    float value = std::copysign(magnitude, raw);
    switch (axis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: input.push(eng::InputEvent::stick("leftx", value)); break;
        // Up is positive for the engine, so the sign is turned. Sensitivity and invertLook apply
        // to the right stick alone.
        case SDL_CONTROLLER_AXIS_LEFTY: input.push(eng::InputEvent::stick("lefty", -value)); break;
        case SDL_CONTROLLER_AXIS_RIGHTX: input.push(eng::InputEvent::stick("rightx", sensitivity * value)); break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            value = invertLook ? value : -value;  // SDL's y grows downwards
            input.push(eng::InputEvent::stick("righty", sensitivity * value));
            break;
        default: break;
    }
}

// The scripted Escape reaches the input layer only, so the toggle reads it there.
void InputFeed::togglePauseOnKey() {
    if (!engine_.service<eng::Input>().buttonPressed("Pause")) return;
    // The pointer is freed before either press, so that it can reach the buttons of a pause panel.
    setCaptured(false);
    // A resume button that can be pressed is taken as the sign of a paused game, so it is tried
    // first and pause only if that fails.
    if (!pressButtonNamed("resume")) pressPause();
}

// ---- menus by gamepad ----

void InputFeed::menuPad() {
    const auto& input = engine_.service<eng::Input>();
    // Screen coordinates have their origin at the bottom left, so up is +1 in y.
    const std::pair<const char*, glm::vec2> pads[] = {{"gamepaddpadup", {0.0f, 1.0f}},
                                                      {"gamepaddpaddown", {0.0f, -1.0f}},
                                                      {"gamepaddpadleft", {-1.0f, 0.0f}},
                                                      {"gamepaddpadright", {1.0f, 0.0f}}};
    for (const auto& [key, direction] : pads) {
        if (input.keyPressed(key)) moveFocus(direction);
    }
    if (input.keyPressed("gamepada")) {
        // The focus has already moved in this call, so a direction and A in the same frame press
        // the newly focused button. With no focus, A presses nothing here.
        if (const eng::DrawItem* item = focusedItem()) {
            auto* button = const_cast<eng::Button*>(item->button);
            engine_.service<eng::ScreenLayout>().invalidate();  // the press may open or close panels
            button->press();
        }
    }
    // The names are tried in turn and the first press that succeeds ends the chain, so one push of
    // B presses at most one button.
    if (input.keyPressed("gamepadb") && !pressButtonNamed("back") && !pressButtonNamed("close")) {
        pressButtonNamed("resume");
    }
}

namespace {
// A button a press at its centre would reach now: on top there, not behind a modal panel.
bool reachable(const eng::DrawList& list, const eng::DrawItem& item) {
    if (!item.button || !item.pressable || !item.visible()) return false;
    const std::size_t hit = list.hitAt(item.rect.center());
    // Objects are compared, not items, so a hit on another item of the same object counts as well.
    return hit != eng::DrawList::npos && list.items[hit].object == item.object;
}
}  // namespace

// Looks the focus up anew on each call, so a button that was covered, disabled or removed since
// then gives nullptr. The result points into the current draw list and must not be kept past it.
const eng::DrawItem* InputFeed::focusedItem() {
    const eng::GameObject* focus = focus_.get();
    if (!focus) return nullptr;
    const eng::DrawList& list = engine_.service<eng::ScreenLayout>().current();
    for (const eng::DrawItem& item : list.items) {
        if (item.object == focus && reachable(list, item)) return &item;
    }
    return nullptr;
}

// The nearest reachable button that way, counting a step aside twice as far as one ahead;
// without a focus yet, the first reachable button in draw order.
void InputFeed::moveFocus(glm::vec2 direction) {
    const eng::DrawList& list = engine_.service<eng::ScreenLayout>().current();
    const eng::DrawItem* from = focusedItem();
    const eng::DrawItem* best = nullptr;
    float bestScore = 0.0f;
    for (const eng::DrawItem& item : list.items) {
        // The focused button must not compete with itself, and covered ones are passed over.
        if (!reachable(list, item) || (from && item.object == from->object)) continue;
        if (!from) {
            best = &item;
            break;
        }
        const glm::vec2 step = item.rect.center() - from->rect.center();
        // direction has length 1, so this dot product is the distance along it; the cross product
        // below is the distance to the side.
        const float ahead = step.x * direction.x + step.y * direction.y;
        // A button level with the focus or behind it is no candidate; it has to lie more than 1
        // unit ahead.
        if (ahead <= 1.0f) continue;
        const float aside = std::abs(step.x * direction.y - step.y * direction.x);
        // Moving right, a button at (100, 0) scores 100 and one at (60, 30) scores 60 + 2 * 30 =
        // 120, so the straight one wins though it is farther off.
        const float score = ahead + 2.0f * aside;
        if (!best || score < bestScore) {
            best = &item;
            bestScore = score;
        }
    }
    // With nothing that way the focus stays where it is.
    if (best) focus_ = eng::Ref<eng::GameObject>(const_cast<eng::GameObject*>(best->object));
}

std::optional<eng::ScreenRect> InputFeed::focusRect() {
    if (const eng::DrawItem* item = focusedItem()) return item->rect;
    return std::nullopt;
}

bool InputFeed::pressButtonNamed(const char* word) {
    for (eng::Button* b : engine_.findObjectsOfType<eng::Button>()) {
        // Matches on part of the name, so "pause" also finds "PauseButton". The first match that
        // can be pressed decides the result, and later ones are not tried even if its press
        // returns false.
        if (nameHas(b->gameObject().name(), word) && b->canPress()) return b->press();
    }
    return false;
}

}  // namespace app
