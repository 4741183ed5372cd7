// Gamepad sticks and buttons in the input layer: sticks add to the movement axes (clamped) and,
// as rates, to the look axes (per second of real time, so the turn does not depend on the frame
// rate); shoulder buttons step an axis once per press; gamepad buttons are keys.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace {

eng::InputMap padMap() {
    using Motion = eng::InputMap::Motion;
    eng::InputMap map;
    map.buttons = {{"Fire1", {"mouse left", "Gamepad Right Trigger"}}};
    map.keyAxes = {{"Horizontal", {{"d"}, {"a"}}}};
    map.motionAxes = {{"Mouse X", Motion::MouseX}, {"Mouse ScrollWheel", Motion::Wheel}};
    map.stickAxes = {{"Horizontal", {{"leftx", 1.0f, false}}}, {"Mouse X", {{"rightx", 60.0f, true}}}};
    map.pressAxes = {{"Mouse ScrollWheel", {{"gamepad right shoulder"}, {"gamepad_left_shoulder"}}}};
    return map;
}

TEST(GamepadInput, SticksAddToTheirAxes) {
    struct Case {
        const char* script;
        double frame;
        float horizontal, lookX;
    };
    const Case cases[] = {
        {"0 stick leftx 0.5\n", 0.125, 0.5f, 0.0f},
        {"0 stick leftx 0.75\n0 key down D\n", 0.125, 1.0f, 0.0f},  // clamped with the keys
        {"0 stick leftx -0.5\n0 key down D\n", 0.125, 0.5f, 0.0f},
        {"0 stick rightx 1\n", 0.125, 0.0f, 7.5f},  // 60 a second for an eighth of a second
        {"0 stick rightx 1\n", 0.25, 0.0f, 15.0f},
        {"0 stick rightx -0.5\n0 mouse move 10 0\n", 0.125, 0.0f, -2.75f},  // mouse 1.0 + stick -3.75
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.script) + " frame " + std::to_string(c.frame));
        eng::Engine engine;
        auto& input = engine.service<eng::Input>();
        input.setMap(padMap());
        ASSERT_EQ(input.loadScript(c.script, "pad"), 0);
        engine.tick(c.frame);
        EXPECT_FLOAT_EQ(input.axis("Horizontal"), c.horizontal);
        EXPECT_FLOAT_EQ(input.axis("Mouse X"), c.lookX);
        engine.tick(c.frame);
        EXPECT_FLOAT_EQ(input.axis("Horizontal"), c.horizontal) << "a stick holds where it was put";
        EXPECT_FALSE(engine.log().contains("error"));
    }
}

TEST(GamepadInput, AShoulderPressStepsTheZoomOnceAndTriggersAreButtons) {
    eng::Engine engine;
    auto& input = engine.service<eng::Input>();
    input.setMap(padMap());
    ASSERT_EQ(input.loadScript("0 key down Gamepad Right Shoulder\n"
                               "0 key down gamepadrighttrigger\n"
                               "0.5 key up Gamepad Right Shoulder\n"
                               "0.5 key down Gamepad Left Shoulder\n",
                               "pad"),
              0);
    std::vector<float> steps;
    for (int i = 0; i < 6; ++i) {
        engine.tick(0.125);
        steps.push_back(input.axis("Mouse ScrollWheel"));
        EXPECT_TRUE(input.buttonHeld("Fire1")) << "the trigger holds the fire button";
    }
    EXPECT_EQ(steps, (std::vector<float>{1, 0, 0, -1, 0, 0})) << "one notch per press, however long it is held";
}

TEST(GamepadInput, AStickLineOutsideItsRangeOrNameIsABadLine) {
    const eng::InputScript script =
        eng::InputScript::parse("0 stick rightx 1.5\n0 stick middle 0.2\n0 stick lefty -1\n", "pad");
    EXPECT_EQ(script.errors.size(), 2u);
    ASSERT_EQ(script.events.size(), 1u);
    EXPECT_EQ(script.events[0].event.type, eng::InputEvent::Type::Stick);
    EXPECT_EQ(script.events[0].event.name, "lefty");
    EXPECT_FLOAT_EQ(script.events[0].event.x, -1.0f);
}

}  // namespace
