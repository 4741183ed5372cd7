/*
 * Checks when a slider changes its value, whom it tells and how often. Listeners added in code
 * append what they hear to a vector, and operations bound by name reach a Receiver component, so a
 * test compares the whole sequence of notifications as well as the final value. Plain changes run
 * from a table of steps; the later tests cover listeners that change the slider while it is
 * announcing, copies made at that moment, and values loaded as content.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Slider.h"

namespace {

class SliderTest : public uitest::UiFixture {
protected:
    // The listener keeps a reference to heardBy, so that vector has to outlive every change made
    // to the slider. It is registered first, ahead of any listener a test adds later.
    eng::Slider& makeSlider(const std::string& name, std::vector<float>& heardBy, eng::GameObject* parent = nullptr) {
        auto& s = element(name, {0, 0}, {200, 20}, parent).addComponent<eng::Slider>();
        s.changed.add(hud, [&heardBy](float v) { heardBy.push_back(v); });
        return s;
    }

    // Declared before the slider because members are initialised in order and the slider's
    // listener refers to this vector.
    std::vector<float> heard;
    eng::Slider& slider = makeSlider("Zoom", heard);
};

// One thing done to a fresh slider (range 0..1, value 0).
struct Step {
    // Whole takes no number: it turns whole numbers on, and the step's value stays unused.
    enum Kind { Set, SetSilently, Min, Max, Whole } kind;
    float value = 0.0f;
};
struct SliderCase {
    const char* what;
    std::vector<Step> steps;
    std::vector<float> heard;  // what a listener heard, in order
    float value;               // the value at the end
};

// In the rounding case the silent resets to 0 make each following Set a real change, so 5.0 is
// heard once for 4.99 and again for 6.2; the last 5.2 rounds to the value already held and is
// silent. With fractional ends 0.5 to 2.5, raising the minimum gives 0.5, turning on whole numbers
// moves that to 1, and setting 2.5 gives 2, since 3 would leave the range.
const SliderCase kSliderCases[] = {
    {"every change notifies once, the same value not at all",
     {{Step::Max, 4}, {Step::Set, 0.15f}, {Step::Set, 0.15f}, {Step::Set, 2.9f}, {Step::Set, 0}, {Step::Set, 0}},
     {0.15f, 2.9f, 0.0f},
     0.0f},
    {"values are clamped to the range; clamping to the same value is silent",
     {{Step::Min, -1}, {Step::Max, 3}, {Step::Set, 7}, {Step::Set, 9}, {Step::Set, -5}},
     {3.0f, -1.0f},
     -1.0f},
    {"whole numbers round to the nearest, halves away from zero",
     {{Step::Max, 5},
      {Step::Whole},
      {Step::SetSilently, 0},
      {Step::Set, 2.4f},
      {Step::SetSilently, 0},
      {Step::Set, 2.6f},
      {Step::SetSilently, 0},
      {Step::Set, 0.5f},
      {Step::SetSilently, 0},
      {Step::Set, 4.99f},
      {Step::SetSilently, 0},
      {Step::Set, 6.2f},
      {Step::Set, 5.2f}},
     {2.0f, 3.0f, 1.0f, 5.0f, 5.0f},
     5.0f},
    {"whole numbers stay inside a range with fractional ends",
     {{Step::Max, 2.5f},
      {Step::Min, 0.5f},
      {Step::Whole},
      {Step::Set, 2.5f},
      {Step::Set, 9},
      {Step::Set, 0.5f},
      {Step::Set, -3},
      {Step::Set, 1.4f}},
     {0.5f, 1.0f, 2.0f, 1.0f},
     1.0f},
    {"shrinking the range moves the value and notifies; growing it is silent",
     {{Step::Max, 5}, {Step::Set, 4}, {Step::Max, 2}, {Step::Max, 8}},
     {4.0f, 2.0f},
     2.0f},
    {"without notify changes silently", {{Step::SetSilently, 0.7f}}, {}, 0.7f},
};

TEST_F(SliderTest, ChangesOfValueAndRange) {
    for (const SliderCase& c : kSliderCases) {
        SCOPED_TRACE(c.what);
        std::vector<float> got;
        // Each case gets a slider of its own, so range, rounding and value start from the
        // defaults.
        eng::Slider& s = makeSlider("Case", got);
        for (const Step& step : c.steps) {
            switch (step.kind) {
                case Step::Set: s.setValue(step.value); break;
                case Step::SetSilently: s.setValueWithoutNotify(step.value); break;
                case Step::Min: s.setMinValue(step.value); break;
                case Step::Max: s.setMaxValue(step.value); break;
                case Step::Whole: s.setWholeNumbers(true); break;
            }
        }
        EXPECT_EQ(got, c.heard);
        EXPECT_FLOAT_EQ(s.value(), c.value);
    }
}

TEST_F(SliderTest, AListenerThatChangesTheValueLeavesEveryListenerWithTheFinalOne) {
    // This listener sits between the fixture's recorder and the label, so its nested setValue runs
    // when one has already heard 0.9 and the other has not been told. Only the last value each
    // hears is checked; how many calls lead there is left open.
    slider.changed.add(hud, [this](float v) {
        if (v > 0.5f) slider.setValue(0.5f);  // a cap
    });
    std::vector<float> label;
    slider.changed.add(hud, [&](float v) { label.push_back(v); });
    slider.setValue(0.9f);
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    ASSERT_FALSE(label.empty());
    EXPECT_FLOAT_EQ(label.back(), 0.5f);
    EXPECT_FLOAT_EQ(heard.back(), 0.5f);
}

TEST_F(SliderTest, ListenersThatNeverAgreeAreAnnouncedToABoundedNumberOfTimes) {
    auto& settings = engine.createObject("Settings", &engine.createObject("Canvas"));
    std::vector<float> got;
    eng::Slider& volume = makeSlider("Volume", got, &settings);
    // The two listeners contradict each other: 0.9 is capped to 0.5, which is raised to 0.6, which
    // is capped again, without end.
    volume.changed.add(hud, [&](float v) {
        if (v > 0.5f) volume.setValue(0.5f);
    });
    volume.changed.add(hud, [&](float v) {
        if (v < 0.6f) volume.setValue(0.6f);
    });
    volume.setValue(0.9f);  // returns, rather than announcing for ever
    // The recorder hears each announcement once, so its count equals the limit exactly.
    EXPECT_EQ(got.size(), static_cast<std::size_t>(eng::Slider::kMaxAnnouncements));
    EXPECT_EQ(engine.log().count("slider 'Canvas/Settings/Volume': its listeners keep changing the value"), 1u);
    // Starting from 0.1 the same quarrel begins again and runs to the limit a second time, but the
    // log keeps its single line.
    volume.setValue(0.1f);
    EXPECT_EQ(got.size(), 2u * eng::Slider::kMaxAnnouncements) << "the next change is announced again";
    EXPECT_EQ(engine.log().count("keep changing"), 1u) << "said once per slider";
}

TEST_F(SliderTest, ACopyMadeWhileAnnouncingAnnouncesItsOwnChanges) {
    auto& menu = engine.createObject("Menu");
    auto& receiver = menu.addComponent<uitest::Receiver>();
    eng::OperationBinding take;
    take.target = &menu;
    take.operation = "Take";
    slider.onValueChanged = {take};
    eng::GameObject* copy = nullptr;
    slider.changed.add(hud, [&](float) {
        // The copy is taken in the middle of the slider's own announcement, and only on the first
        // call.
        if (!copy) copy = &engine.instantiate(slider.gameObject());
    });
    slider.setValue(0.3f);
    ASSERT_NE(copy, nullptr);
    // Drops the 0.3 that the original sent. The binding targets Menu, which lies outside the
    // copied object, so the copy reports to this same receiver.
    receiver.values.clear();
    copy->getComponent<eng::Slider>()->setValue(0.8f);
    EXPECT_EQ(receiver.values, (std::vector<float>{0.8f})) << "the copy was not left announcing";
    EXPECT_FLOAT_EQ(copy->getComponent<eng::Slider>()->value(), 0.8f);
}

TEST_F(SliderTest, BoundOperationGetsTheNewValue) {
    auto& menu = engine.createObject("Menu");
    auto& receiver = menu.addComponent<uitest::Receiver>();
    eng::OperationBinding take;
    take.target = &menu;
    take.operation = "Take";
    eng::OperationBinding ping = take;
    ping.operation = "Ping";  // takes no argument: reached all the same
    slider.onValueChanged = {take, ping};
    // The default maximum of 1 would clamp the 2.5 set next.
    slider.setMaxValue(3.0f);
    slider.setValue(2.5f);
    // Bindings run in the order they are listed, and only Take records a value.
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"Take", "Ping"}));
    EXPECT_EQ(receiver.values, (std::vector<float>{2.5f}));
}

TEST_F(SliderTest, ContentValuesComeIntoRangeWhenTheSliderWakes) {
    auto& registry = eng::ComponentRegistry::global();
    // Inside the batch the fields are written before the slider wakes, so 7.6 may stand above the
    // maximum until endBatch, which brings it down to 5. An empty string from setField means the
    // field was accepted.
    engine.beginBatch();
    auto& loaded = engine.createObject("Quality").addComponent<eng::Slider>();
    EXPECT_EQ(registry.setField(loaded, "maxValue", 5.0), "");
    EXPECT_EQ(registry.setField(loaded, "wholeNumbers", true), "");
    EXPECT_EQ(registry.setField(loaded, "value", 7.6), "");
    engine.endBatch();
    EXPECT_FLOAT_EQ(loaded.value(), 5.0f);
}

}  // namespace
