#include "game/controls/DefaultInputMap.h"

namespace game {

eng::InputMap defaultInputMap() {
    using Motion = eng::InputMap::Motion;
    eng::InputMap map;
    map.buttons = {{"Fire1", {"mouseleft"}}, {"Fire2", {"mouseright"}}, {"Jump", {"space"}}};
    map.keyAxes = {{"Horizontal", {{"d", "right"}, {"a", "left"}}}, {"Vertical", {{"w", "up"}, {"s", "down"}}}};
    map.motionAxes = {{"Mouse X", Motion::MouseX}, {"Mouse Y", Motion::MouseY}, {"Mouse ScrollWheel", Motion::Wheel}};
    return map;
}

}  // namespace game
