#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace eng {

float Slider::constrain(float v) const {
    if (std::isnan(v)) v = min_;
    const float lo = std::min(min_, max_);
    const float hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    return whole_ ? std::round(v) : v;
}

void Slider::apply(float v, bool notify) {
    const float next = constrain(v);
    if (next == value_) return;
    value_ = next;
    if (!notify) return;
    Ref<Slider> self(this);
    invokeAll(onValueChanged, engine(), value_, "slider '" + gameObject().name() + "'");
    if (self) changed.call(value_);
}

void Slider::setValue(float v) { apply(v, true); }
void Slider::setValueWithoutNotify(float v) { apply(v, false); }

void Slider::setMinValue(float v) {
    min_ = v;
    apply(value_, true);
}

void Slider::setMaxValue(float v) {
    max_ = v;
    apply(value_, true);
}

void Slider::setWholeNumbers(bool whole) {
    whole_ = whole;
    apply(value_, true);
}

float Slider::normalizedValue() const {
    const float range = max_ - min_;
    return range == 0.0f ? 0.0f : (value_ - min_) / range;
}

void Slider::Awake() { value_ = constrain(value_); }

}  // namespace eng
