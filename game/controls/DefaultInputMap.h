#pragma once
// The game's controls on a desktop: which keys, mouse movements and gamepad controls drive the
// buttons and axes its components ask for by name. Handed to the engine's input layer where
// the game starts:
//
//   engine.service<eng::Input>().setMap(game::defaultInputMap());
//
//   buttons  "Fire1" = left mouse button or the right trigger, "Fire2" = right mouse button or
//            the left trigger, "Jump" = Space or A (each also pressed by the on-screen button
//            of that name); "Pause" = Escape or Start (the front end toggles pause with it),
//            "Help" = F1 or Back (the key help);
//   axes     "Horizontal" = D or Right (+1), A or Left (-1), the left stick across;
//            "Vertical" = W or Up (+1), S or Down (-1), the left stick up and down;
//            "Mouse X", "Mouse Y" = mouse motion, the right stick (kLookStickRate units a
//            second at full tilt, as 10 px of mouse motion make one unit);
//            "Mouse ScrollWheel" = the wheel, the right shoulder button +1 and the left one -1
//            (a notch per press).
// The sensitivity and inverted-look options apply to the right stick as to the mouse: the
// desktop front end scales and turns what it feeds in.
#include "engine/input/InputMap.h"

namespace game {

inline constexpr float kLookStickRate = 60.0f;  // look units a second (120 degrees unscoped)

eng::InputMap defaultInputMap();

}  // namespace game
