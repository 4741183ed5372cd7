#pragma once
// Which devices drive the named buttons and axes the game asks for. The engine holds no names
// of its own: the game hands its map to Input::setMap (its default one is
// game/controls/DefaultInputMap.h). Key names are as in KeyName.h; mouse buttons are keys.
//
//   eng::InputMap map;
//   map.buttons["Fire1"] = {"mouse left"};
//   map.keyAxes["Horizontal"] = {{"d", "right"}, {"a", "left"}};
//   map.motionAxes["Mouse X"] = eng::InputMap::Motion::MouseX;
//   map.stickAxes["Mouse X"] = {{"rightx", 60.0f, true}};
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

    // A gamepad stick axis ("leftx", "lefty", "rightx", "righty") x scale; a rate axis counts
    // per second of real time (a look stick, read as motion), else it reads as the stick stands.
    struct StickAxis {
        std::string stick;
        float scale = 1.0f;
        bool perSecond = false;
    };

    std::map<std::string, std::vector<std::string>, std::less<>> buttons;  // name -> keys pressing it
    std::map<std::string, KeyAxis, std::less<>> keyAxes;
    std::map<std::string, Motion, std::less<>> motionAxes;
    // Added to the axis of that name (a key axis stays clamped to -1..1).
    std::map<std::string, std::vector<StickAxis>, std::less<>> stickAxes;
    // +1 / -1 in the frame one of the keys is pressed (a shoulder button stepping the zoom as
    // a wheel notch does), added to the axis of that name.
    std::map<std::string, KeyAxis, std::less<>> pressAxes;
};

}  // namespace eng
