#pragma once
// Timed input written as text: what tests and the headless runner play back.
//
// One event per line, times in real seconds from the moment the script is loaded:
//   0.50 key down W             1.00 key up Left Shift
//   0.30 button down Fire1      0.40 button up Fire1      (on-screen buttons)
//   0.20 mouse move 10 -4       (pixels, x right, y up)
//   0.25 mouse down left        0.35 mouse up right       (left, right, middle)
//   0.60 mouse wheel -1         (notches)
//   0.70 axis Horizontal 0.5    (an on-screen axis, held until set again; names may have spaces)
// Blank lines and text after '#' are ignored. Events keep their order within the same time.
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace eng {

struct InputScript {
    std::vector<TimedInputEvent> events;
    // One line per bad line, "<source> line <n>: <what>"; bad lines are skipped.
    std::vector<std::string> errors;

    static InputScript parse(std::string_view text, std::string_view sourceName);
};

}  // namespace eng
