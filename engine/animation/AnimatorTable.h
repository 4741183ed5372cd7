#pragma once
// The state table of a state-machine animator, as scene content gives it.
//
//   states:      { "name": "Walk", "clip": "walk_cycle" }
//   transitions: { "from": "Idle", "to": "Walk", "exitTime": 0,
//                  "conditions": [ { "parameter": "Speed", "mode": "greater", "threshold": 0.1 } ] }
//
// A transition with "from" empty (or "*") leaves any state. `exitTime` is the time in the
// state (seconds, × the animator's speed) before the transition may fire; 0 = at once.
// Condition modes: "if" (bool or trigger set, float not 0), "ifNot", "greater", "less"
// (the parameter against `threshold`; a bool reads as 0 or 1).
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct AnimatorState {
    std::string name;
    std::string clip;  // the clip the front end shows in this state
};

struct AnimatorCondition {
    enum class Mode : std::uint8_t { If, IfNot, Greater, Less };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string from;  // "" or "*": any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float exitTime = 0.0f;

    bool fromAnyState() const { return from.empty() || from == "*"; }
};

}  // namespace eng
