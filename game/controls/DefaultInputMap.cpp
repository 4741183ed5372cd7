/*
 * Builds the table that ties the control names asked for by components to keys, mouse and gamepad.
 * Each call assembles a fresh map and returns it by value.
 */
#include "game/controls/DefaultInputMap.h"

namespace game {

eng::InputMap defaultInputMap() {
    using Motion = eng::InputMap::Motion;
    eng::InputMap map;
    map.buttons = {{"Fire1", {"mouseleft", "gamepadrighttrigger"}},
                   {"Fire2", {"mouseright", "gamepadlefttrigger"}},
                   {"Jump", {"space", "gamepada"}},
                   {"Pause", {"escape", "gamepadstart"}},
                   {"Help", {"f1", "gamepadback"}}};
    map.keyAxes = {{"Horizontal", {{"d", "right"}, {"a", "left"}}}, {"Vertical", {{"w", "up"}, {"s", "down"}}}};
    map.motionAxes = {{"Mouse X", Motion::MouseX}, {"Mouse Y", Motion::MouseY}, {"Mouse ScrollWheel", Motion::Wheel}};
    // These names repeat the key and motion axes above, so one axis draws on several devices. At
    // kLookStickRate 60, half a second of full tilt adds 30 look units, as much as 300 px of mouse
    // motion.
    map.stickAxes = {{"Horizontal", {{"leftx", 1.0f, false}}},
                     {"Vertical", {{"lefty", 1.0f, false}}},
                     {"Mouse X", {{"rightx", kLookStickRate, true}}},
                     {"Mouse Y", {{"righty", kLookStickRate, true}}}};
    map.pressAxes = {{"Mouse ScrollWheel", {{"gamepadrightshoulder"}, {"gamepadleftshoulder"}}}};
    return map;
}

}  // namespace game
