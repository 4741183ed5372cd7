/*
 * Parses text scripts of timed lines and checks what each becomes: an input event, an action, an
 * error or a warning. Events and actions land in separate lists, both sorted by time, and actions
 * remember the line they came from. A bad line costs only itself, as the lines around it are still
 * read. Nothing is played back here; the tests look only at the parsed result, stopping early when
 * a list has the wrong size so that indexing stays in range.
 */
#include <gtest/gtest.h>

#include "engine/input/InputScript.h"

namespace {

using Type = eng::InputEvent::Type;

TEST(InputScript, ReadsEveryKindOfLine) {
    const auto script = eng::InputScript::parse(
        "# walk forward, look, shoot\n"
        "0.10 key down W\n"
        "\n"
        "0.15 key up Left Shift   # spaces inside a key name\n"
        "0.2 mouse move 10 -4\n"
        "0.3 button down Fire1\n"
        "0.35 mouse down right\n"
        "0.6 mouse wheel -1\n"
        "0.7 axis Mouse X 1.7\n",
        "walk.txt");
    ASSERT_TRUE(script.errors.empty()) << script.errors.front();
    ASSERT_EQ(script.events.size(), 7u);
    const auto& e = script.events;
    EXPECT_EQ(e[0].at, 0.1);
    EXPECT_EQ(e[0].event.type, Type::KeyDown);
    // Key names are folded to lower case without spaces, so W becomes w and Left Shift becomes
    // leftshift. Button and axis names below keep their spelling.
    EXPECT_EQ(e[0].event.name, "w");
    EXPECT_EQ(e[1].event.type, Type::KeyUp);
    EXPECT_EQ(e[1].event.name, "leftshift");
    EXPECT_EQ(e[2].event.type, Type::MouseMove);
    EXPECT_EQ(e[2].event.x, 10.0f);
    EXPECT_EQ(e[2].event.y, -4.0f);
    EXPECT_EQ(e[3].event.type, Type::ButtonDown);
    EXPECT_EQ(e[3].event.name, "Fire1");
    EXPECT_EQ(e[4].event.type, Type::KeyDown);
    // Mouse buttons arrive as keys: there is no separate event type, just the name mouseright.
    EXPECT_EQ(e[4].event.name, "mouseright");
    EXPECT_EQ(e[5].event.type, Type::MouseWheel);
    // The wheel amount is carried in y, while a plain axis value is carried in x.
    EXPECT_EQ(e[5].event.y, -1.0f);
    EXPECT_EQ(e[6].event.type, Type::Axis);
    // The axis name may hold spaces, so the last word is the value and what stands before it is
    // the name.
    EXPECT_EQ(e[6].event.name, "Mouse X");
    EXPECT_FLOAT_EQ(e[6].event.x, 1.7f);
}

TEST(InputScript, BadLinesAreNamedWithTheirLineAndSkipped) {
    // Each error needs to be only a part of the full message. 1e39 is a well-formed number but
    // exceeds the largest float, about 3.4e38, so it is refused like a word would be.
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"soon key down W", "expected a time in seconds (0 or more), got 'soon'"},
        {"-1 key down W", "expected a time"},
        {"0.5 jump", "unknown event or action 'jump'"},
        {"0.5", "expected an event or an action after the time"},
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
        {"0.5 call", "expected 'call [PATH] KIND.OPERATION [ARG]'"},
        {"0.5 call Menu/Play 2", "expected 'call [PATH] KIND.OPERATION [ARG]'"},
        {"0.5 store", "expected 'store set KEY INTEGER' or 'store text KEY TEXT...'"},
        {"0.5 store set Coins 1.5", "expected 'store set KEY INTEGER'"},
        {"0.5 store text Name", "expected 'store text KEY TEXT...'"},
        {"0.5 aim", "expected 'aim PATH'"},
        {"0.5 activate Menu", "expected 'activate PATH true|false'"},
        {"0.5 load", "expected 'load SCENE'"},
        {"0.5 timescale -1", "expected 'timescale X'"},
        {"0.5 wallclock +soon", "expected 'wallclock +SECONDS'"},
    };
    for (const auto& c : cases) {
        // The blank line counts, which puts the tested line at number 3. The good lines on both
        // sides show that reading goes on after the fault.
        const std::string text = "0.1 key down W\n\n" + std::string(c.line) + "\n0.9 key up W\n";
        const auto script = eng::InputScript::parse(text, "bad.txt");
        ASSERT_EQ(script.errors.size(), 1u) << c.line;
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(script.errors[0].rfind("bad.txt line 3: ", 0), 0u) << script.errors[0];
        EXPECT_NE(script.errors[0].find(c.error), std::string::npos) << script.errors[0];
        EXPECT_EQ(script.events.size(), 2u) << "the good lines around it stay: " << c.line;
    }
}

using Verb = eng::ScriptAction::Verb;

TEST(InputScript, ReadsActionsWithTheirLinesAndArguments) {
    const auto script = eng::InputScript::parse(
        "0.1 click Canvas/Main Menu/Play   # a path with a space\n"
        "0.2 call Menu Panel.Show\n"
        "0.2 call Gun.Fire 2.5\n"
        "0.3 call Menu Panel.SetTitle Hello there\n"
        "0.4 static GlobalScripts.CurrLevelIndex 3\n"
        "0.5 store set Coins -20\n"
        "0.5 store text Name Ann Lee\n"
        "0.6 aim Deer\n"
        "0.6 activate Menu/Shop false\n"
        "0.7 load 2\n"
        "0.7 timescale 0.5\n"
        "0.8 wallclock +86400\n"
        "0.9 dump Gun Deer\n"
        "1.0 dump\n",
        "play.txt");
    ASSERT_TRUE(script.errors.empty()) << script.errors.front();
    ASSERT_EQ(script.actions.size(), 14u);
    const auto& a = script.actions;
    EXPECT_EQ(a[0].verb, Verb::Click);
    EXPECT_EQ(a[0].path, "Canvas/Main Menu/Play");
    // Lines are counted from 1.
    EXPECT_EQ(a[0].line, 1u);
    EXPECT_EQ(a[1].path, "Menu");
    EXPECT_EQ(a[1].name, "Panel.Show");
    EXPECT_FALSE(a[1].hasArgument);
    // Gun.Fire has a dot and stands first, so it is the operation and the path stays empty. In the
    // line before, Menu has no dot and is taken as the path.
    EXPECT_EQ(a[2].path, "");
    EXPECT_EQ(a[2].text, "2.5");
    EXPECT_TRUE(a[2].hasArgument);
    // What follows the operation is one argument, spaces included, not a list of words.
    EXPECT_EQ(a[3].text, "Hello there");
    EXPECT_EQ(a[4].verb, Verb::Static);
    EXPECT_EQ(a[4].name, "GlobalScripts.CurrLevelIndex");
    EXPECT_EQ(a[4].text, "3");
    EXPECT_EQ(a[5].verb, Verb::StoreSet);
    EXPECT_EQ(a[5].integer, -20);
    EXPECT_EQ(a[6].verb, Verb::StoreText);
    EXPECT_EQ(a[6].text, "Ann Lee");
    EXPECT_EQ(a[7].verb, Verb::Aim);
    EXPECT_EQ(a[8].path, "Menu/Shop");
    EXPECT_FALSE(a[8].flag);
    // The scene stays text even when it looks like an index.
    EXPECT_EQ(a[9].name, "2");
    EXPECT_EQ(a[10].number, 0.5);
    // The plus sign is part of the syntax and not of the value.
    EXPECT_EQ(a[11].number, 86400.0);
    EXPECT_EQ(a[12].kinds, (std::vector<std::string>{"Gun", "Deer"}));
    // A dump without kinds is valid and leaves the list empty.
    EXPECT_TRUE(a[13].kinds.empty());
    EXPECT_EQ(a[13].line, 14u);
}

TEST(InputScript, AByteOrderMarkAndCrlfEndsAreNotPartOfTheLines) {
    // The mark is a literal of its own because a hex escape takes in as many hex digits as follow:
    // joined to the next text, \xBF would swallow the 0 of 0.1.
    const auto script = eng::InputScript::parse(
        "\xEF\xBB\xBF"
        "0.1 key down W\r\n0.2 store text Name Ann\r\n",
        "bom.txt");
    ASSERT_TRUE(script.errors.empty()) << script.errors.front();
    ASSERT_EQ(script.events.size(), 1u);
    ASSERT_EQ(script.actions.size(), 1u);
    // A carriage return left on the line would end up in the stored text, since text runs to the
    // end of the line.
    EXPECT_EQ(script.actions[0].text, "Ann");
}

TEST(InputScript, LinesOutOfTimeOrderRunSortedWithOneWarning) {
    const auto script = eng::InputScript::parse(
        "0.5 key down A\n0.2 key down B\n0.2 dump\n0.2 key down C\n0.1 key down D\n0.3 dump Gun\n", "late.txt");
    ASSERT_TRUE(script.errors.empty());
    std::string order;
    for (const auto& e : script.events) order += e.event.name;
    // D at 0.1 comes first, then B and C, both at 0.2 and in file order, then A at 0.5.
    EXPECT_EQ(order, "dbca") << "by time, file order kept for equal times";
    ASSERT_EQ(script.actions.size(), 2u);
    EXPECT_EQ(script.actions[0].line, 3u);
    ASSERT_EQ(script.warnings.size(), 1u);
    EXPECT_EQ(script.warnings[0],
              "late.txt line 2: time 0.2 is earlier than the line before; lines run sorted by time");
}

TEST(InputScript, ManyBadLinesAreCountedAfterTheFirstOnesAndAnUnknownKeyIsNamedOnce) {
    std::string text = "0.1 key down Hyperspace\n";
    for (int i = 0; i < 500; ++i) text += "0.2 key down Hyperspace\n";
    for (int i = 0; i < 500; ++i) text += "0.3 bogus\n";
    text += "0.4 key down W\n";
    const auto script = eng::InputScript::parse(text, "many.txt");
    // One line, 500 repeats of the same key and 500 bogus lines make 1001; repeats count even
    // though they are not described.
    EXPECT_EQ(script.badLines, 1001u);
    // The extra entry is the closing line that gives the number left out.
    ASSERT_EQ(script.errors.size(), eng::InputScript::kMaxReported + 1);
    EXPECT_EQ(script.errors[0], "many.txt line 1: unknown key 'Hyperspace'");
    EXPECT_EQ(script.errors[1].rfind("many.txt line 502: unknown event or action 'bogus'", 0), 0u) << script.errors[1];
    // 1001 - 981 leaves 20 described: one for the key and 19 for bogus lines.
    EXPECT_EQ(script.errors.back(), "many.txt: 981 more bad lines not described");
    EXPECT_EQ(script.events.size(), 1u) << "the good line stays";
}

}  // namespace
