/*
 * Exercises how a slider clamps and rounds its value and when it tells listeners about a change.
 * The fixture adds a listener that appends each value it receives to a list, so a test can compare
 * the exact sequence of notifications, and an empty list means silence. Other tests cover a
 * listener that sets the value again, operations bound by name, and fields written during a batch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Slider.h"

namespace {

class SliderTest : public uitest::UiFixture {
protected:
    SliderTest() {
        slider.changed.add([this](float v) { heard.push_back(v); });
    }
    // The base fixture, with its engine, is constructed before this initialiser calls element().
    // The listener is added in the constructor body, when the vector below exists too.
    eng::Slider& slider = element("Zoom", {0, 0}, {200, 20}).addComponent<eng::Slider>();
    std::vector<float> heard;
};

TEST_F(SliderTest, EveryChangeNotifiesOnceAndTheSameValueNotAtAll) {
    slider.setMaxValue(4.0f);
    slider.setValue(0.15f);
    slider.setValue(0.15f);  // same value: silent
    slider.setValue(2.9f);
    slider.setValue(0.0f);
    slider.setValue(0.0f);
    EXPECT_EQ(heard, (std::vector<float>{0.15f, 2.9f, 0.0f}));
    EXPECT_FLOAT_EQ(slider.value(), 0.0f);
}

TEST_F(SliderTest, ValuesAreClampedToTheRange) {
    // The starting value fits both new bounds, so neither setter adds an entry to the expected
    // list.
    slider.setMinValue(-1.0f);
    slider.setMaxValue(3.0f);
    slider.setValue(7.0f);
    slider.setValue(9.0f);  // clamps to 3 again: no change, no call
    slider.setValue(-5.0f);
    EXPECT_EQ(heard, (std::vector<float>{3.0f, -1.0f}));
}

TEST_F(SliderTest, WholeNumbersRoundToTheNearest) {
    slider.setMaxValue(5.0f);
    slider.setWholeNumbers(true);
    struct Case {
        float set, expect;
    };
    for (const Case c : {Case{2.4f, 2.0f}, Case{2.6f, 3.0f}, Case{0.5f, 1.0f}, Case{4.99f, 5.0f}, Case{6.2f, 5.0f}}) {
        // Puts each case at the same start without a notification. A half rounds up here (0.5
        // gives 1), and 6.2 rounds to 6 before the maximum brings it to 5.
        slider.setValueWithoutNotify(0.0f);
        slider.setValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.expect) << "set " << c.set;
    }
    // The last case left the slider at 5, which the silent check below depends on.
    heard.clear();
    slider.setValue(5.2f);  // rounds and clamps to the 5 it holds: silent
    EXPECT_TRUE(heard.empty());
}

TEST_F(SliderTest, WholeNumbersStayInsideARangeWithFractionalEnds) {
    slider.setMaxValue(2.5f);
    slider.setMinValue(0.5f);
    slider.setWholeNumbers(true);
    // The whole numbers between 0.5 and 2.5 are 1 and 2, hence the limits below. Clamping 9 to the
    // bare maximum would give 2.5 and fail.
    for (const float set : {2.5f, 9.0f, 0.5f, -3.0f, 1.4f}) {
        slider.setValue(set);
        EXPECT_GE(slider.value(), 1.0f) << "set " << set;
        EXPECT_LE(slider.value(), 2.0f) << "set " << set;
    }
}

TEST_F(SliderTest, AListenerThatChangesTheValueLeavesEveryListenerWithTheFinalOne) {
    // Calls setValue from inside a notification. The nested call carries 0.5, which is not above
    // the cap, so the recursion ends there.
    slider.changed.add([this](float v) {
        if (v > 0.5f) slider.setValue(0.5f);  // a cap
    });
    std::vector<float> label;
    // Added after the cap, so this listener would end on a stale 0.9 if the outer notification
    // still delivered its old value after the nested one. Only the last value heard is checked,
    // not the number of calls.
    slider.changed.add([&](float v) { label.push_back(v); });
    slider.setValue(0.9f);
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    ASSERT_FALSE(label.empty());
    EXPECT_FLOAT_EQ(label.back(), 0.5f);
    EXPECT_FLOAT_EQ(heard.back(), 0.5f);
}

TEST_F(SliderTest, ShrinkingTheRangeMovesTheValueAndNotifies) {
    slider.setMaxValue(5.0f);
    slider.setValue(4.0f);
    heard.clear();
    slider.setMaxValue(2.0f);  // a rifle with fewer zoom levels
    EXPECT_EQ(heard, (std::vector<float>{2.0f}));
    // A return to the earlier 4 would show up as a second entry.
    slider.setMaxValue(8.0f);  // the value stays in range: silent
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(SliderTest, WithoutNotifyChangesSilently) {
    slider.setValueWithoutNotify(0.7f);
    EXPECT_FLOAT_EQ(slider.value(), 0.7f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(SliderTest, BoundOperationGetsTheNewValue) {
    auto& menu = engine.createObject("Menu");
    auto& receiver = menu.addComponent<uitest::Receiver>();
    eng::OperationBinding take;
    take.target = &menu;
    take.operation = "Take";
    eng::OperationBinding ping = take;
    ping.operation = "Ping";  // takes no argument: reached all the same
    // Both operations run in list order, but only Take stores a number, so one value is expected
    // for two calls.
    slider.onValueChanged = {take, ping};
    slider.setMaxValue(3.0f);
    slider.setValue(2.5f);
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"Take", "Ping"}));
    EXPECT_EQ(receiver.values, (std::vector<float>{2.5f}));
}

TEST_F(SliderTest, ContentValuesComeIntoRangeWhenTheSliderWakes) {
    auto& registry = eng::ComponentRegistry::global();
    engine.beginBatch();
    auto& loaded = engine.createObject("Quality").addComponent<eng::Slider>();
    EXPECT_EQ(registry.setField(loaded, "maxValue", 5.0), "");
    EXPECT_EQ(registry.setField(loaded, "wholeNumbers", true), "");
    EXPECT_EQ(registry.setField(loaded, "value", 7.6), "");
    engine.endBatch();
    // Read after endBatch, when the range and rounding must have been applied to the raw fields:
    // 7.6 becomes 8, then the maximum makes it 5.
    EXPECT_FLOAT_EQ(loaded.value(), 5.0f);
}

}  // namespace
