#pragma once
// A value within a range, set by dragging (front end) or by code.
//
// The value always lies within minValue..maxValue and, with `wholeNumbers`, is rounded to
// the nearest whole number (halves away from zero). Every change of the value fires the
// content bindings (each gets the new value as its argument unless it carries its own) and
// then the code listeners; setting the value it already has fires nothing.
// `setValueWithoutNotify` changes it silently. Changing the range or `wholeNumbers` moves
// the value into the new range and notifies when that changes it.
//
// A listener may change the value while it is being announced: the announcement then runs
// again with the new value, so everyone ends up having heard the final one. Listeners that
// never agree (one caps the value at 0.5, another raises it to 0.6) are announced to at most
// kMaxAnnouncements times per change; the slider keeps the value it has then, and says so
// once in the log, naming its path ("Canvas/Settings/Zoom"). A copy made while announcing
// (a listener spawning the slider's object) starts out quiet and announces its own changes.
//
// It catches pointer hits (`raycastTarget`, see EventSystem) so a press on its track never
// reaches a button beneath.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/OperationBinding.h"

namespace eng {

void registerUiKinds();

class Slider final : public Component {
public:
    static constexpr int kMaxAnnouncements = 16;

    bool interactable = true;
    bool raycastTarget = true;
    std::vector<OperationBinding> onValueChanged;  // scene-configured
    CallbackList<float> changed;                   // code listeners, given the new value

    float value() const { return value_; }
    void setValue(float v);
    void setValueWithoutNotify(float v);

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    void setWholeNumbers(bool whole);

    // The value as a fraction of the range (0 when the range is empty).
    float normalizedValue() const;

    // Content may load any value: it is brought into range (silently) when the slider wakes.
    void Awake() override;

private:
    friend void registerUiKinds();
    float constrain(float v) const;
    void apply(float v, bool notify);
    void announce();
    void reportDisagreement();

    // Whether an announcement runs; a copy starts with none running.
    struct Announcing {
        bool on = false;
        Announcing() = default;
        Announcing(const Announcing&) {}
        Announcing& operator=(const Announcing&) { return *this; }
    };

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool whole_ = false;
    float value_ = 0.0f;
    Announcing notifying_;
    bool reportedDisagreement_ = false;
};

}  // namespace eng
