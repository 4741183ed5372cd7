#pragma once
// Key names. A name is matched without regard to case, spaces, underscores or hyphens, so
// "Left Shift", "left_shift" and "LeftShift" are one key. Known keys: the letters a-z, the
// digits 0-9, space, return (enter), escape (esc), tab, backspace, leftshift, rightshift,
// leftcontrol (leftctrl), rightcontrol (rightctrl), leftalt, rightalt, the arrows up, down,
// left, right (also "up arrow"...), f1-f12, the mouse buttons mouseleft (mouse0),
// mouseright (mouse1), mousemiddle (mouse2), and the gamepad's buttons: gamepada, gamepadb,
// gamepadx, gamepady, gamepadback, gamepadstart, gamepadguide, gamepadleftshoulder,
// gamepadrightshoulder, gamepadleftstick, gamepadrightstick, gamepaddpadup / down / left / right,
// gamepadlefttrigger, gamepadrighttrigger ("Gamepad A", "gamepad_start" are the same).
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The normalised name of a known key; empty for an unknown one.
std::optional<std::string> canonicalKeyName(std::string_view name);

}  // namespace eng
