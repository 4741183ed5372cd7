#pragma once
// Scenario scripts: timed input and timed actions written as text, what tests and the
// headless runner (`sniper run --input FILE`) play back. This comment is the reference of
// the syntax.
//
// One line each, "<time> <what>", times in real seconds from the moment the script is loaded
// (the runner loads it as the scene starts loading). Lines run in time order; lines of equal
// time keep their file order. Blank lines and text after '#' are ignored; a UTF-8 byte-order
// mark and CRLF line ends are accepted.
//
// Input events (they take effect at the start of the first frame whose real time reaches
// their time):
//   0.50 key down W             1.00 key up Left Shift   (key names: KeyName.h)
//   0.30 button down Fire1      0.40 button up Fire1      (on-screen buttons)
//   0.20 mouse move 10 -4       (pixels, x right, y up)
//   0.25 mouse down left        0.35 mouse up right       (left, right, middle)
//   0.60 mouse wheel -1         (notches)
//   0.70 axis Horizontal 0.5    (an on-screen axis, held until set again; names may have spaces)
//   0.80 stick rightx 0.6       (a gamepad stick axis: leftx, lefty, rightx, righty, -1..1, y up,
//                                held until set again; gamepad buttons are keys, "Gamepad A")
//
// Actions (run by the scenario runner at the end of the first frame whose real time reaches
// their time; see engine/script/ScenarioRunner.h). PATH is an object path from a scene root,
// "Canvas/Menu/Play", and may hold spaces:
//   1.0 click PATH                       press and release at the centre of that widget
//   1.0 call [PATH] KIND.OPERATION [ARG] an operation by name; without PATH on the first
//                                        active component of KIND; ARG: true, false, a whole
//                                        number, a number or a text
//   1.0 static NAME VALUE                set a static field (VALUE as ARG above)
//   1.0 store set KEY INTEGER            1.0 store text KEY TEXT...   (write the save)
//   1.0 aim PATH                         turn the view to the object's world position
//   1.0 activate PATH true|false         the object's own active flag
//   1.0 load SCENE                       a scene name or a build index
//   1.0 timescale X                      X >= 0
//   1.0 wallclock +SECONDS               move the wall clock forward
//   1.0 dump [KIND...]                   a state dump, with every component of each KIND
//
// Bad lines are reported as "<source> line <n>: <what>" and skipped. Only the first
// `kMaxReported` are described, then one line gives the count of the rest; an unknown key name
// is described once, at its first line. Lines whose time is earlier than the line before run
// sorted by time, with one warning naming the first such line.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace eng {

// One action line, checked for its form; whether its target exists is known only when it runs.
struct ScriptAction {
    enum class Verb { Click, Call, Static, StoreSet, StoreText, Aim, Activate, Load, TimeScale, WallClock, Dump };

    double at = 0.0;
    std::size_t line = 0;
    Verb verb = Verb::Dump;
    std::string path;                // click, aim, activate; call (empty: the first active component)
    std::string name;                // call: "KIND.OPERATION"; static: the field; store: the key; load: the scene
    std::string text;                // call, static: the argument as written; store text: the text
    bool hasArgument = false;        // call
    double number = 0.0;             // timescale, wallclock seconds
    int integer = 0;                 // store set
    bool flag = false;               // activate
    std::vector<std::string> kinds;  // dump
};

struct InputScript {
    static constexpr std::size_t kMaxReported = 20;

    std::vector<TimedInputEvent> events;  // sorted by time, file order kept for equal times
    std::vector<ScriptAction> actions;    // the same
    // At most kMaxReported described bad lines, then one line counting the others.
    std::vector<std::string> errors;
    std::size_t badLines = 0;
    // Things that run, but maybe not as the author meant (lines out of time order).
    std::vector<std::string> warnings;

    static InputScript parse(std::string_view text, std::string_view sourceName);
};

}  // namespace eng
