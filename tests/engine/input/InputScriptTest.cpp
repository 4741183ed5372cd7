/*
 * Parses small text scripts of timed input and checks the events and errors that come back. One
 * test reads a script with each form of line; the other puts one bad line at a time between good
 * ones and expects a single error that names the source and line. Parsing does not stop at a bad
 * line, so both result lists are checked together.
 */
#include <gtest/gtest.h>

#include "engine/input/InputScript.h"

namespace {

using Type = eng::InputEvent::Type;

TEST(InputScript, ReadsEveryKindOfLine) {
    const auto script = eng::InputScript::parse(
        "# walk forward, look, shoot\n"
        "0.50 key down W\n"
        "\n"
        "1.00 key up Left Shift   # spaces inside a key name\n"
        "0.2 mouse move 10 -4\n"
        "0.3 button down Fire1\n"
        "0.35 mouse down right\n"
        "0.6 mouse wheel -1\n"
        "0.7 axis Mouse X 1.7\n",
        "walk.txt");
    // The message is evaluated only when the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(script.errors.empty()) << script.errors.front();
    // Nine lines give seven events, since the comment line and the blank line yield none.
    ASSERT_EQ(script.events.size(), 7u);
    const auto& e = script.events;
    // Events keep the order of the lines and are not sorted by time: 0.5 and 1.00 come before 0.2.
    EXPECT_EQ(e[0].at, 0.5);
    EXPECT_EQ(e[0].event.type, Type::KeyDown);
    EXPECT_EQ(e[0].event.name, "w");
    EXPECT_EQ(e[1].event.type, Type::KeyUp);
    // Key names are lowercased and lose their spaces; button and axis names, such as "Fire1" and
    // "Mouse X", are kept as written.
    EXPECT_EQ(e[1].event.name, "leftshift");
    EXPECT_EQ(e[2].event.type, Type::MouseMove);
    EXPECT_EQ(e[2].event.x, 10.0f);
    EXPECT_EQ(e[2].event.y, -4.0f);
    EXPECT_EQ(e[3].event.type, Type::ButtonDown);
    EXPECT_EQ(e[3].event.name, "Fire1");
    // Mouse buttons arrive as keys, so "mouse down right" is a KeyDown named "mouseright".
    EXPECT_EQ(e[4].event.type, Type::KeyDown);
    EXPECT_EQ(e[4].event.name, "mouseright");
    EXPECT_EQ(e[5].event.type, Type::MouseWheel);
    EXPECT_EQ(e[5].event.y, -1.0f);
    EXPECT_EQ(e[6].event.type, Type::Axis);
    // The axis name may contain spaces: the last word is the value and the words before it are the
    // name.
    EXPECT_EQ(e[6].event.name, "Mouse X");
    EXPECT_FLOAT_EQ(e[6].event.x, 1.7f);
}

TEST(InputScript, BadLinesAreNamedWithTheirLineAndSkipped) {
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"soon key down W", "expected a time in seconds (0 or more), got 'soon'"},
        {"-1 key down W", "expected a time"},
        {"0.5 jump", "unknown event 'jump'"},
        {"0.5", "expected an event after the time"},
        {"0.5 key press W", "expected 'down' or 'up', got 'press'"},
        {"0.5 key down Hyperspace", "unknown key 'Hyperspace'"},
        {"0.5 key down", "expected 'key down|up <key name>'"},
        {"0.5 button up", "expected 'button down|up <button name>'"},
        {"0.5 mouse move 10", "expected 'mouse move <dx> <dy>'"},
        {"0.5 mouse move 10 4 2", "expected 'mouse move <dx> <dy>'"},
        {"0.5 mouse move ten 4", "expected 'mouse move <dx> <dy>'"},
        {"0.5 mouse down thumb", "expected 'mouse down|up left|right|middle'"},
        {"0.5 mouse wheel", "expected 'mouse wheel <notches>'"},
        {"0.5 mouse spin", "expected 'mouse move', 'mouse wheel'"},
        {"0.5 axis Horizontal", "expected 'axis <name> <value>'"},
        {"0.5 axis Horizontal full", "expected 'axis <name> <value>'"},
        {"0.5 axis Horizontal 1e39", "expected 'axis <name> <value>'"},  // beyond a float
        {"0.5 mouse move 1e39 0", "expected 'mouse move <dx> <dy>'"},
    };
    for (const auto& c : cases) {
        const std::string text = "0.1 key down W\n\n" + std::string(c.line) + "\n0.9 key up W\n";
        const auto script = eng::InputScript::parse(text, "bad.txt");
        ASSERT_EQ(script.errors.size(), 1u) << c.line;
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(script.errors[0].rfind("bad.txt line 3: ", 0), 0u) << script.errors[0];
        // Only a part of the message is looked for, so a case may give just its opening words.
        EXPECT_NE(script.errors[0].find(c.error), std::string::npos) << script.errors[0];
        EXPECT_EQ(script.events.size(), 2u) << "the good lines around it stay: " << c.line;
    }
}

}  // namespace
