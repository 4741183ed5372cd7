#pragma once
// Which devices drive the named buttons and axes the game asks for. The engine holds no names
// of its own: the game hands its map to Input::setMap (its default one is
// game/controls/DefaultInputMap.h). Key names are as in KeyName.h; mouse buttons are keys.
//
//   eng::InputMap map;
//   map.buttons["Fire1"] = {"mouse left"};
//   map.keyAxes["Horizontal"] = {{"d", "right"}, {"a", "left"}};
//   map.motionAxes["Mouse X"] = eng::InputMap::Motion::MouseX;
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {

struct InputMap {
    // +1 while any positive key is held, -1 while any negative one is (both: 0).
    struct KeyAxis {
        std::vector<std::string> positive;
        std::vector<std::string> negative;
    };
    // This frame's mouse motion (pixels x mouse scale) or wheel notches (x wheel scale).
    enum class Motion { MouseX, MouseY, Wheel };

    std::map<std::string, std::vector<std::string>, std::less<>> buttons;  // name -> keys pressing it
    std::map<std::string, KeyAxis, std::less<>> keyAxes;
    std::map<std::string, Motion, std::less<>> motionAxes;
};

}  // namespace eng
