#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace {

constexpr double kFrame = 0.125;

// A map as a game would hand over; the engine itself knows none of these names.
eng::InputMap testMap() {
    using Motion = eng::InputMap::Motion;
    eng::InputMap map;
    map.buttons = {{"Fire1", {"mouse left"}}, {"Fire2", {"Mouse1"}}, {"Jump", {"Space"}}};
    map.keyAxes = {{"Horizontal", {{"D", "Right Arrow"}, {"A", "left"}}}, {"Vertical", {{"w", "up"}, {"s", "down"}}}};
    map.motionAxes = {{"Mouse X", Motion::MouseX}, {"Mouse Y", Motion::MouseY}, {"Mouse ScrollWheel", Motion::Wheel}};
    return map;
}

// What one query reads in each frame of a run.
class InputTest : public ::testing::Test {
protected:
    InputTest() { input.setMap(testMap()); }

    template <class Query>
    std::vector<int> perFrame(int frames, Query query) {
        std::vector<int> seen;
        for (int i = 0; i < frames; ++i) {
            // Ticks before asking, so element 0 belongs to the first frame run here and not to the
            // state before the call.
            engine.tick(kFrame);
            seen.push_back(query() ? 1 : 0);
        }
        return seen;
    }

    eng::Engine engine{5};
    // Must stay below engine: members initialise in order of declaration, and this reference is
    // taken from it.
    eng::Input& input = engine.service<eng::Input>();
};

TEST_F(InputTest, ScriptReplayPressesOnceHoldsAndReleases) {
    ASSERT_EQ(input.loadScript("0.25 key down W\n0.75 key up W\n", "walk"), 0);
    // Frames end at 0.125, 0.25, ... : the press lands in frame 2, the release in frame 6.
    engine.tick(kFrame);
    std::vector<int> held, pressed, released;
    std::vector<float> vertical;
    // One frame has already run and sampling comes before the tick, so index i shows frame i + 1:
    // the press of frame 2 is at index 1, the release of frame 6 at index 5.
    for (int i = 0; i < 7; ++i) {
        held.push_back(input.keyHeld("W"));
        pressed.push_back(input.keyPressed("w"));
        released.push_back(input.keyReleased("W"));
        vertical.push_back(input.axis("Vertical"));
        engine.tick(kFrame);
    }
    EXPECT_EQ(held, (std::vector<int>{0, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(pressed, (std::vector<int>{0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(released, (std::vector<int>{0, 0, 0, 0, 0, 1, 0}));
    // W alone takes the axis to its full 1 in the frame of the press and back to 0 in the frame of
    // the release, with no ramp.
    EXPECT_EQ(vertical, (std::vector<float>{0, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(input.queuedEvents(), 0u);
}

TEST_F(InputTest, AMergedButtonIsOneSwitchOverAllItsSources) {
    struct Case {
        const char* what;
        const char* script;
        const char* button;
        std::vector<int> held, pressed, released;  // per frame of 1/8 s
    };
    const Case cases[] = {
        {"the touch button overlaps a mouse press",
         "0.125 mouse down left\n0.5 mouse up left\n0.25 button down Fire1\n0.75 button up Fire1\n",
         "Fire1",
         {1, 1, 1, 1, 1, 0, 0},
         {1, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 1, 0}},
        {"a mouse click while the touch button is held",
         "0.125 button down Fire1\n0.25 mouse down left\n0.5 mouse up left\n0.75 button up Fire1\n",
         "Fire1",
         {1, 1, 1, 1, 1, 0, 0},
         {1, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 1, 0}},
        {"a tap within one frame still presses",
         "0.375 key down Space\n0.375 key up Space\n",
         "Jump",
         {0, 0, 0, 0, 0, 0, 0},
         {0, 0, 1, 0, 0, 0, 0},
         {0, 0, 1, 0, 0, 0, 0}},
        {"a source let go and pressed again in one frame while the other holds",
         "0.125 button down Fire2\n0.25 mouse down right\n0.375 button up Fire2\n0.375 button down Fire2\n"
         "0.5 mouse up right\n0.625 button up Fire2\n",
         "Fire2",
         {1, 1, 1, 1, 0, 0, 0},
         {1, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 1, 0, 0}},
        {"an on-screen button without keys",
         "0.25 button down Reload\n0.5 button up Reload\n",
         "Reload",
         {0, 1, 1, 0, 0, 0, 0},
         {0, 1, 0, 0, 0, 0, 0},
         {0, 0, 0, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Engine e;
        auto& in = e.service<eng::Input>();
        in.setMap(testMap());
        ASSERT_EQ(in.loadScript(c.script, "fire"), 0);
        std::vector<int> held, pressed, released;
        for (int i = 0; i < 7; ++i) {
            e.tick(kFrame);
            held.push_back(in.buttonHeld(c.button));
            pressed.push_back(in.buttonPressed(c.button));
            released.push_back(in.buttonReleased(c.button));
        }
        EXPECT_EQ(held, c.held);
        EXPECT_EQ(pressed, c.pressed);
        EXPECT_EQ(released, c.released);
    }
}

TEST_F(InputTest, WithoutAMapDevicesDriveNoNamedButtonOrAxis) {
    eng::Engine e;
    auto& in = e.service<eng::Input>();
    in.loadScript("0 mouse down left\n0 key down D\n0 mouse move 10 0\n0 button down Fire1\n", "bare");
    e.tick(kFrame);
    EXPECT_TRUE(in.keyHeld("mouse left")) << "the keys themselves still read";
    EXPECT_TRUE(in.buttonPressed("Fire1")) << "from its on-screen button only";
    EXPECT_EQ(in.axis("Horizontal"), 0.0f);
    EXPECT_EQ(in.axis("Mouse X"), 0.0f);
    EXPECT_EQ(in.mouseMotion().x, 10.0f);
}

TEST_F(InputTest, AMapTakesEffectAtOnceAndLeavesOutUnknownKeys) {
    input.loadScript("0 key down Q\n", "hold");
    engine.tick(kFrame);
    EXPECT_FALSE(input.buttonHeld("Fire1"));
    eng::InputMap map = testMap();
    map.buttons["Fire1"] = {"Q", "Hyperspace"};
    input.setMap(map);
    EXPECT_TRUE(input.buttonHeld("Fire1")) << "a key already held drives the button it now maps to";
    EXPECT_EQ(engine.log().count("input map: button 'Fire1': unknown key 'Hyperspace', left out"), 1u);
}

TEST_F(InputTest, AnUnknownKeyInEventsIsReportedOnce) {
    for (int i = 0; i < 3; ++i) input.push(eng::InputEvent::key("Hyperspace", i % 2 == 0));
    engine.tick(kFrame);
    EXPECT_EQ(engine.log().count("input: unknown key 'Hyperspace'"), 1u);
}

TEST_F(InputTest, MovementAxesAddKeysAndTheStickWithinMinusOneToOne) {
    struct Case {
        const char* keys;  // held keys, as script lines
        float stick;
        float expect;
    };
    const Case cases[] = {
        {"", 0.4f, 0.4f},
        {"0 key down D\n", 0.0f, 1.0f},
        {"0 key down Right\n", 0.5f, 1.0f},
        {"0 key down A\n", 0.5f, -0.5f},
        {"0 key down A\n0 key down D\n", -0.25f, -0.25f},
        {"", -3.0f, -1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " stick " + std::to_string(c.stick));
        eng::Engine e;
        auto& in = e.service<eng::Input>();
        in.setMap(testMap());
        in.loadScript(c.keys, "keys");
        in.setVirtualAxis("Horizontal", c.stick);
        in.setVirtualAxis("Vertical", -c.stick);
        e.tick(kFrame);
        EXPECT_FLOAT_EQ(in.axis("Horizontal"), c.expect);
        EXPECT_FLOAT_EQ(in.axis("Vertical"), std::clamp(-c.stick, -1.0f, 1.0f)) << "keys act on Horizontal only";
    }
}

TEST_F(InputTest, MouseMotionAndWheelCountPerFrame) {
    // All three lines fall due within the first frame, so the moves add up to 15 across and -4
    // down.
    input.loadScript("0.1 mouse move 10 -4\n0.12 mouse move 5 0\n0.125 mouse wheel -1\n", "look");
    input.setVirtualAxis("Mouse X", 0.5f);  // a touch look pad
    engine.tick(kFrame);
    EXPECT_FLOAT_EQ(input.axis("Mouse X"), 2.0f);  // 15 px x 0.1 + 0.5
    EXPECT_FLOAT_EQ(input.axis("Mouse Y"), -0.4f);
    EXPECT_FLOAT_EQ(input.axis("Mouse ScrollWheel"), -1.0f);
    engine.tick(kFrame);
    EXPECT_FLOAT_EQ(input.axis("Mouse X"), 0.5f) << "motion is per frame; the pad holds";
    EXPECT_FLOAT_EQ(input.axis("Mouse ScrollWheel"), 0.0f);
}

TEST_F(InputTest, OnScreenControlsTakeEffectAtTheNextFrameStart) {
    engine.tick(kFrame);
    input.setVirtualButton("Fire1", true);
    EXPECT_FALSE(input.buttonHeld("Fire1")) << "mid-frame: this frame's readers all saw it up";
    engine.tick(kFrame);
    EXPECT_TRUE(input.buttonPressed("Fire1"));
    EXPECT_TRUE(input.virtualButton("Fire1"));
    input.setVirtualButton("Fire1", false);
    engine.tick(kFrame);
    EXPECT_TRUE(input.buttonReleased("Fire1"));
    EXPECT_FALSE(input.buttonHeld("Fire1"));
}

TEST_F(InputTest, DeviceEventsArriveWhilePausedAndRepeatsDoNotPressAgain) {
    engine.time().setTimeScale(0.0f);
    // Game time stands still at scale 0, yet the tick must still take in device events. Case,
    // spaces and underscores do not distinguish key names.
    input.push(eng::InputEvent::key("Left Shift", true));
    engine.tick(kFrame);
    EXPECT_TRUE(input.keyPressed("LeftShift"));
    input.push(eng::InputEvent::key("left_shift", true));  // keyboard repeat
    engine.tick(kFrame);
    EXPECT_TRUE(input.keyHeld("Left Shift"));
    EXPECT_FALSE(input.keyPressed("Left Shift"));
}

TEST_F(InputTest, UnknownNamesReadAsNothingAndAreReportedOnce) {
    engine.tick(kFrame);
    // Asking three times against a count of one shows that a report is made per name, not per
    // call.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(input.axis("Horizonal"), 0.0f);
        EXPECT_FALSE(input.buttonHeld("Fire3"));
        EXPECT_FALSE(input.keyHeld("Hyperspace"));
    }
    EXPECT_EQ(engine.log().count("input: no axis named 'Horizonal'"), 1u);
    EXPECT_EQ(engine.log().count("input: no button named 'Fire3'"), 1u);
    EXPECT_EQ(engine.log().count("input: no key named 'Hyperspace'"), 1u);
    // A control the front end has mentioned is known before its first press.
    input.setVirtualButton("Reload", false);
    EXPECT_FALSE(input.buttonHeld("Reload"));
    EXPECT_FALSE(engine.log().contains("'Reload'"));
}

TEST_F(InputTest, ABadScriptLineIsLoggedWithItsLineAndTheRestPlays) {
    // The result is the number of rejected lines.
    EXPECT_EQ(input.loadScript("0.1 key down Q\n0.2 key sideways Q\n", "switch.txt"), 1);
    EXPECT_TRUE(engine.log().contains("error: input: switch.txt line 2: expected 'down' or 'up', got 'sideways'"));
    engine.tick(kFrame);
    EXPECT_TRUE(input.keyPressed("Q"));
}

TEST_F(InputTest, ScriptTimesCountFromWhenTheScriptIsLoaded) {
    engine.runFrames(8, kFrame);  // 1 s in
    // Loaded at 1 s, the line falls due at 1.25 s, in the second of the next three frames. Counted
    // from engine start it would be overdue and show in the first.
    input.loadScript("0.25 key down R\n", "later");
    EXPECT_EQ(perFrame(3, [&] { return input.keyPressed("R"); }), (std::vector<int>{0, 1, 0}));
}

}  // namespace
