#pragma once
// Easing curves: how a tween's progress (0..1 of its duration) maps to the share of the way
// covered (0..1). Every curve starts at 0 and ends at 1.
namespace eng {

enum class Ease {
    Linear,
    InQuad,     // slow start
    OutQuad,    // slow end
    InOutQuad,  // slow start and end, symmetric about the middle
    InOutSine,
};

float applyEase(Ease ease, float t);

}  // namespace eng
