/*
 * Keeps a slider's value within its range and tells listeners when it changes. Setters go through
 * apply, which constrains the value, drops non-changes and starts announce; that loop repeats
 * while listeners alter the value, up to a fixed number of rounds.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

float Slider::constrain(float v) const {
    if (std::isnan(v)) v = min_;
    const float lo = std::min(min_, max_);
    const float hi = std::max(min_, max_);
    if (!whole_) return std::clamp(v, lo, hi);
    // Whole numbers: round first, then keep within the whole numbers the range holds.
    const float wholeLo = std::ceil(lo), wholeHi = std::floor(hi);
    // A range such as 0.2 to 0.8 holds no whole number (1 > 0), so the lower bound is returned
    // unrounded.
    if (wholeLo > wholeHi) return lo;
    return std::clamp(std::round(v), wholeLo, wholeHi);
}

void Slider::apply(float v, bool notify) {
    const float next = constrain(v);
    if (next == value_) return;
    value_ = next;
    if (!notify || notifying_.on) return;  // a change made by a listener: the running pass re-announces it
    announce();
}

void Slider::announce() {
    Ref<Slider> self(this);
    notifying_.on = true;
    float announced;
    int rounds = 0;
    do {
        if (rounds++ == kMaxAnnouncements) {
            reportDisagreement();
            break;
        }
        announced = value_;
        invokeAll(onValueChanged, engine(), announced, "slider '" + gameObject().name() + "'");
        // A listener may have destroyed the slider; no member, notifying_ included, may be touched
        // after that.
        if (!self) return;
        changed.call(announced);
        if (!self) return;
    } while (value_ != announced);  // every listener ends up having heard the final value
    notifying_.on = false;
}

void Slider::reportDisagreement() {
    if (reportedDisagreement_) return;
    reportedDisagreement_ = true;
    log().error("slider '" + objectPath(gameObject()) + "': its listeners keep changing the value; stopped after " +
                std::to_string(kMaxAnnouncements) + " announcements at " + std::to_string(value_));
}

void Slider::setValue(float v) { apply(v, true); }
void Slider::setValueWithoutNotify(float v) { apply(v, false); }

void Slider::setMinValue(float v) {
    min_ = v;
    // Lowering the maximum to 5 with the value at 8 moves it to 5 and announces it.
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

// Also works for a reversed range: 7.5 between min 10 and max 0 gives -2.5 / -10 = 0.25.
float Slider::normalizedValue() const {
    const float range = max_ - min_;
    return range == 0.0f ? 0.0f : (value_ - min_) / range;
}

// Constrains the starting value without telling listeners.
void Slider::Awake() { value_ = constrain(value_); }

}  // namespace eng
