// The objective line and its typing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "HuntSceneFixture.h"
#include "game/hunt/level/HuntLevelRules.h"
#include "game/menus/screens/LevelButtons.h"

namespace {

using hunttest::HuntSceneTest;

// Needs no scene, since the text comes from a static function. The comparison is exact, so the
// uneven spaces, "90Seconds" and "SHORT" are part of the expected text and must not be tidied.
TEST(ObjectiveText, ReadsLetterForLetterPerLevelAndMode) {
    struct Case {
        int level;
        bool challenge;
        int kills;
        float time;
        const char* expected;
    };
    // Up to level 13 these cases print the kill count; from 15 on the list of animals is fixed and
    // the count passed in has no effect, as with 3 at level 15 and 0 at level 22. Times drop
    // trailing zeros: 120 and 75.5. In challenge mode level 30 swaps its head wording for the
    // organ shot. Indices 60 and -1 lie outside the table and give an empty text.
    const Case cases[] = {
        {0, true, 2, 120.0f,
         "Hunt down  2 Stag that are showing on your map  With In 120 Seconds With A HEART SHOT by using Infrared "
         "Button."},
        {0, false, 2, 120.0f, "Hunt down  2 Stag that are showing on your map  With In 120 Seconds"},
        {3, false, 4, 90.0f, "Hunt down  4 Elephant that are showing on your map  With In 90Seconds"},
        {4, false, 1, 60.0f, "Hunt down1Boar that are showing on your map  With In 60Seconds"},
        {4, true, 1, 60.0f,
         "Hunt down1Boar that are showing on your map  With In 60Seconds With A HEART SHOT by using Infrared Button."},
        {7, true, 3, 75.5f,
         "Hunt down  3 Rhinoceros that are showing on your map With In 75.5 Seconds With A LUNGS SHOT by using "
         "Infrared Button."},
        {13, true, 2, 100.0f,
         "Hunt down  2 Stags that are showing on your map With In 100 Seconds With A BRAIN SHOT by using Infrared "
         "Button."},
        {15, false, 3, 200.0f, "Hunt down 1 Stag, 1 Bear and 1 Zebra that are showing on your map With In 200 Seconds"},
        {22, true, 0, 150.0f,
         "Hunt down 2 Elephant, 1 Hippo, 1 Pig, 1 Rhino, 1 Wolf, 2 Lion, 1 Boar and 1 Deer that are showing on your "
         "map With In 150 Seconds With A LUNGS SHOT by using Infrared Button."},
        {25, true, 0, 150.0f,
         "Hunt down 2 Lion, 2 Stag, 1 Wolf and 2 Boar that are showing on your map With In 150 Seconds With A BRAIN "
         "SHOT by using Infrared Button."},
        {29, false, 0, 300.0f,
         "Hunt down 2 Elephant, 1 Hippo, 1 Pig, 1 Rhino, 1 Wolf, 2 Lion, 1 Boar and 1 Deer  that are showing on your "
         "map With In 300 Seconds"},
        {30, false, 0, 200.0f,
         "Hunt down 1 Stag, 1 Bear and 1 Zebra that are showing on your map WITH HEAD SHORT With In 200 Seconds"},
        {30, true, 0, 200.0f,
         "Hunt down 1 Stag, 1 Bear and 1 Zebra that are showing on your map With In 200 Seconds With A HEART SHOT by "
         "using Infrared Button."},
        {46, false, 0, 180.0f,
         "Hunt down 2 Pigs, 1 Deer and 1 Boar that are showing on your map WITH BODY SHORT With In 180 Seconds"},
        {59, true, 0, 180.0f,
         "Hunt down 2 Elephant, 1 Hippo, 1 Pig, 1 Rhino, 1 Wolf, 2 Lion, 1 Boar and 1 Deer  that are showing on your "
         "map With In 180 Seconds With A BRAIN SHOT by using Infrared Button."},
        {60, false, 1, 100.0f, ""},
        {-1, true, 1, 100.0f, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.challenge ? " challenge" : " normal"));
        EXPECT_EQ(TypingText::objectiveFor(c.level, c.challenge, c.kills, c.time), c.expected);
    }
}

// The zone a level asks for (what the autopilot aims at) is the one the player reads: the level
// menu's objective line for 0..14, the typed objective above; the text names no other zone.
TEST(ObjectiveText, NamesTheZoneTheLevelAsksForAndNoOther) {
    const std::pair<HuntZone, const char*> words[] = {
        {HuntZone::Body, "BODY"},   {HuntZone::Head, "HEAD"},   {HuntZone::Lungs, "LUNGS"},
        {HuntZone::Brain, "BRAIN"}, {HuntZone::Heart, "HEART"},
    };
    for (int level = 0; level < HuntLevelRules::kLevelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Two sources supply the wording: the menu's line up to the last built level, the typed
        // objective in normal mode after it.
        std::string text = level <= HuntLevelRules::kLastBuiltLevel ? LevelButtons::objective(level)
                                                                    : TypingText::objectiveFor(level, false, 1, 60.0f);
        // Upper case makes the search independent of how a line is written. The unsigned char
        // parameter is needed because toupper() is undefined for negative values.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
        const HuntZone asked = HuntLevelRules::zoneAsked(level);
        for (const auto& [zone, word] : words) {
            // Checks both directions at once: the zone asked for must be named and the other four
            // must not. For a level that asks for none, all five words have to be missing.
            EXPECT_EQ(text.find(word) != std::string::npos, zone == asked) << word << " in \"" << text << '"';
        }
    }
    EXPECT_EQ(HuntLevelRules::zoneAsked(HuntLevelRules::kLevelCount), HuntZone::None);
    EXPECT_EQ(HuntLevelRules::zoneAsked(-1), HuntZone::None);
}

class Objective : public HuntSceneTest {};

TEST_F(Objective, IsTypedOneCharacterPerPauseOfScaledTimeAndUnfreezesTheScene) {
    // Set before enter(), because the typer composes its line from these tables when the scene
    // starts.
    options.kills[12] = 3;
    options.timeCount[12] = 90.0f;
    options.typingPause = 0.1f;
    GlobalScripts::CurrLevelIndex = 12;
    enter();
    const std::string whole = "Hunt down  3 Lion that are showing on your map With In 90 Seconds";
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.0f);  // the timer froze the scene, the typer restored it
    // The first character appears in the first frame, without waiting for a pause.
    EXPECT_EQ(s.dialog->text, "H");
    // About one character per 0.1 s of scaled time (each resumes in the first frame after it is due).
    run(0.45);
    // In 0.45 s pauses end at 0.1, 0.2, 0.3 and 0.4, which adds four characters to the "H". One
    // fewer is accepted because each may come a frame late.
    const std::size_t fullSpeed = s.dialog->text.size();
    EXPECT_GE(fullSpeed, 4u);
    EXPECT_LE(fullSpeed, 5u);
    engine.time().setTimeScale(0.5f);
    run(0.9);  // 0.45 s of game time: about half the characters full speed would type
    EXPECT_GE(s.dialog->text.size() - fullSpeed, 3u);
    EXPECT_LE(s.dialog->text.size() - fullSpeed, 5u);
    EXPECT_EQ(s.dialog->text, whole.substr(0, s.dialog->text.size()));
    engine.time().setTimeScale(1.0f);
    // The line has 65 characters, which gives 7.15 s. At least 7 are typed by now, so each of the
    // remaining 58 or fewer has about 0.12 s: the 0.1 s pause plus one frame.
    run(0.11 * static_cast<double>(whole.size()));
    EXPECT_EQ(s.dialog->text, whole);
    EXPECT_EQ(s.typing->Complete_Text, whole);
}

// The typer's characters were missing from the kinds table (`sniper kinds`, state dumps); a
// character is a whole UTF-8 one, never a part of one.
TEST_F(Objective, ItsCharactersAreInTheKindsTableWholeLetterByLetter) {
    enter();
    // The bytes C3 A9 are the single letter é, so this text has 7 bytes but 6 characters. It also
    // replaces the objective that enter() began to type.
    s.typing->ShowDlgBar("Caf\xC3\xA9 2");
    const eng::KindInfo* kind = eng::ComponentRegistry::global().find("TypingText");
    ASSERT_NE(kind, nullptr);
    ASSERT_NE(kind->field("CharText"), nullptr);
    // Read through the kinds table and not from the member, since the table is what the dumps use.
    EXPECT_EQ(kind->field("CharText")->get(*s.typing), (nlohmann::json{"C", "a", "f", "\xC3\xA9", " ", "2"}));
    run(1.0);
    EXPECT_EQ(s.dialog->text, "Caf\xC3\xA9 2");
}

TEST_F(Objective, LevelsOutsideTheTableTypeNothing) {
    GlobalScripts::CurrLevelIndex = 60;
    // The tables get an entry for index 60, so the level data exists and the empty line comes from
    // the objective text alone.
    options.kills.resize(61, 1);
    options.timeCount.resize(61, 100.0f);
    enter();
    EXPECT_EQ(s.dialog->text, "");
    // This is the timer's freeze from the start of the scene. On a level with an objective the
    // typer sets it back to 1.
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1e-7f);  // nothing unfroze it
}

}  // namespace
