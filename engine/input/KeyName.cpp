/*
 * Brings the many ways of writing a key name to one normalised spelling, or reports that no such
 * key is known. canonicalKeyName squeezes the name first, and the tables are compared only with
 * that squeezed form, so their entries must be lower case without separators.
 */
#include "engine/input/KeyName.h"

#include <array>
#include <cctype>
#include <string_view>
#include <utility>

namespace eng {

namespace {

// "Left-Ctrl", "left_ctrl" and "LEFT CTRL" all become "leftctrl".
std::string squeeze(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (c == ' ' || c == '_' || c == '-' || c == '\t') continue;
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}

constexpr std::string_view kNamed[] = {
    "space", "return", "escape", "tab", "backspace", "leftshift", "rightshift", "leftcontrol", "rightcontrol",
    "leftalt", "rightalt", "up", "down", "left", "right", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10",
    "f11", "f12", "mouseleft", "mouseright", "mousemiddle",
    // gamepad buttons (the triggers are buttons too, pressed past half way)
    "gamepada", "gamepadb", "gamepadx", "gamepady", "gamepadback", "gamepadstart", "gamepadguide",
    "gamepadleftshoulder", "gamepadrightshoulder", "gamepadleftstick", "gamepadrightstick", "gamepaddpadup",
    "gamepaddpaddown", "gamepaddpadleft", "gamepaddpadright", "gamepadlefttrigger", "gamepadrighttrigger"};

// The right-hand names are returned without a further check, so each has to stand in kNamed as
// well. "Mouse 0" is squeezed to "mouse0" and comes out as "mouseleft".
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kAliases = {{
    {"enter", "return"},
    {"esc", "escape"},
    {"leftctrl", "leftcontrol"},
    {"rightctrl", "rightcontrol"},
    {"uparrow", "up"},
    {"downarrow", "down"},
    {"leftarrow", "left"},
    {"rightarrow", "right"},
    {"mouse0", "mouseleft"},
    {"mouse1", "mouseright"},
    {"mouse2", "mousemiddle"},
    {"spacebar", "space"},
}};

bool isNamed(std::string_view key) {
    for (auto n : kNamed) {
        if (n == key) return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> canonicalKeyName(std::string_view name) {
    std::string key = squeeze(name);
    // A single letter or digit needs no table: "W" gives "w". An empty name matches nothing below
    // and ends as nullopt.
    if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0]))) return key;
    for (const auto& [alias, canonical] : kAliases) {
        if (key == alias) return std::string(canonical);
    }
    if (isNamed(key)) return key;
    return std::nullopt;
}

}  // namespace eng
