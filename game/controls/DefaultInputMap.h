#pragma once
// The game's controls on a desktop: which keys and mouse movements drive the buttons and axes
// its components ask for by name. Handed to the engine's input layer where the game starts:
//
//   engine.service<eng::Input>().setMap(game::defaultInputMap());
//
//   buttons  "Fire1" = left mouse button, "Fire2" = right mouse button, "Jump" = Space
//            (each also pressed by the on-screen button of that name);
//   axes     "Horizontal" = D or Right (+1), A or Left (-1);
//            "Vertical" = W or Up (+1), S or Down (-1);
//            "Mouse X", "Mouse Y" = mouse motion; "Mouse ScrollWheel" = the wheel.
#include "engine/input/InputMap.h"

namespace game {

eng::InputMap defaultInputMap();

}  // namespace game
