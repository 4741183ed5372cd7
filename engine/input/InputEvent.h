#pragma once
// One change of input, from a device, an on-screen control or a script.
//
// Keys carry their normalised name (see KeyName.h); mouse buttons are keys too ("mouseleft",
// "mouseright", "mousemiddle"). On-screen controls are named virtual buttons and virtual axes
// ("Fire1", "Horizontal"...), which the input layer merges with the devices.
#include <string>

namespace eng {

struct InputEvent {
    enum class Type {
        KeyDown,
        KeyUp,
        ButtonDown,  // virtual (on-screen) button
        ButtonUp,
        MouseMove,   // x, y: motion in pixels (x right, y up)
        MouseWheel,  // y: wheel notches, positive away from the player
        Axis,        // virtual axis `name` takes the value x until set again
        Stick,       // gamepad stick axis `name` ("leftx", "lefty", "rightx", "righty") takes the
                     // value x (-1..1, y up, dead zone already taken out) until set again
    };

    Type type = Type::KeyDown;
    std::string name;
    float x = 0.0f;
    float y = 0.0f;

    static InputEvent key(std::string keyName, bool down) {
        return {down ? Type::KeyDown : Type::KeyUp, std::move(keyName), 0.0f, 0.0f};
    }
    static InputEvent button(std::string buttonName, bool down) {
        return {down ? Type::ButtonDown : Type::ButtonUp, std::move(buttonName), 0.0f, 0.0f};
    }
    static InputEvent mouseMove(float dx, float dy) { return {Type::MouseMove, {}, dx, dy}; }
    static InputEvent wheel(float notches) { return {Type::MouseWheel, {}, 0.0f, notches}; }
    static InputEvent axis(std::string axisName, float value) { return {Type::Axis, std::move(axisName), value, 0.0f}; }
    static InputEvent stick(std::string stickAxis, float value) {
        return {Type::Stick, std::move(stickAxis), value, 0.0f};
    }
};

// An event and the real time (seconds) at which it is due.
struct TimedInputEvent {
    double at = 0.0;
    InputEvent event;
};

}  // namespace eng
