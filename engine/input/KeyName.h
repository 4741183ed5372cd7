#pragma once
// Key names. A name is matched without regard to case, spaces, underscores or hyphens, so
// "Left Shift", "left_shift" and "LeftShift" are one key. Known keys: the letters a-z, the
// digits 0-9, space, return (enter), escape (esc), tab, backspace, leftshift, rightshift,
// leftcontrol (leftctrl), rightcontrol (rightctrl), leftalt, rightalt, the arrows up, down,
// left, right (also "up arrow"...), f1-f12, and the mouse buttons mouseleft (mouse0),
// mouseright (mouse1), mousemiddle (mouse2).
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The normalised name of a known key; empty for an unknown one.
std::optional<std::string> canonicalKeyName(std::string_view name);

}  // namespace eng
