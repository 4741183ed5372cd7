/*
 * Builds the sentence that states a level's goal and types it out on the dialog. Start collects
 * the kill count and time limit from the HUD and the level controller, objectiveFor joins the
 * parts, and ShowDlgBar splits the result and starts the typeText routine. Game time must be
 * running for the typing to advance, because its waits use scaled time. CharText and Complete_Text
 * carry the state between ShowDlgBar and the routine.
 */
#include "game/hunt/level/TypingText.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "game/hunt/level/GamePlay_UI_Handler_GZ1.h"
#include "game/hunt/level/Game_Controller_GZ1.h"
#include "game/hunt/level/HuntLevelRules.h"
#include "game/hunt/level/LevelsContoller_GZ1.h"
#include "game/mission/TextCharacters.h"
#include "game/state/GlobalScripts.h"

namespace {

// Animal phrases of levels 0..14.
constexpr std::array<const char*, 15> kBuiltPhrases = {
    " Stag that are showing on your map  With In ",      " Bear that are showing on your map  With In ",
    " Deer that are showing on your map  With In ",      " Elephant that are showing on your map  With In ",
    "Boar that are showing on your map  With In ",       " Hippo that are showing on your map With In ",
    " Lion that are showing on your map With In ",       " Rhinoceros that are showing on your map With In ",
    " Zebra that are showing on your map With In ",      " Wolf that are showing on your map With In ",
    " Rhinoceros that are showing on your map With In ", " Hippo that are showing on your map With In ",
    " Lion that are showing on your map With In ",       " Stags that are showing on your map With In ",
    " Bear that are showing on your map With In ",
};

// Phrases of levels 15..59 by the position p = (index - 15) % 15 within their group of 15.
constexpr std::array<const char*, 15> kGroupPhrases = {
    "Hunt down 1 Stag, 1 Bear and 1 Zebra that are showing on your map With In ",
    "Hunt down 2 Pigs, 1 Deer and 1 Boar that are showing on your map With In ",
    "Hunt down 1 Elephant, 2 Fox, 1 Lion and 1 Wolf that are showing on your map With In ",
    "Hunt down 2 Rhinoceros, 2 Elephants and 2 Hippopotamus that are showing on your map With In ",
    "Hunt down 2 Lion, 2 Stag, 1 Wolf and 2 Boar that are showing on your map With In ",
    "Hunt down 1 Deer, 2 Elephant,2 Fox, 2 Zebra and 1 Lion that are showing on your map With In ",
    "Hunt down 2 Bear, 2 Boar, 1 Fox, 2 Wolf, 1 Zebra and 1 Lion that are showing on your map With In ",
    "Hunt down 2 Elephant, 1 Hippo, 1 Pig, 1 Rhino, 1 Wolf, 2 Lion, 1 Boar and 1 Deer that are showing on your map "
    "With In ",
    "Hunt down 1 Elephant, 2 Fox, 1 Lion and 1 Wolf that are showing on your map With In ",
    "Hunt down 1 Deer, 2 Elephant,2 Fox, 2 Zebra and 1 Lion that are showing on your map With In ",
    "Hunt down 2 Lion, 2 Stag, 1 Wolf and 2 Boar that are showing on your map With In ",
    "Hunt down 2 Pigs, 1 Deer and 1 Boar that are showing on your map With In ",
    "Hunt down 2 Bear, 2 Boar, 1 Fox, 2 Wolf, 1 Zebra and 1 Lion that are showing on your map With In ",
    "Hunt down 2 Rhinoceros, 2 Elephants and 2 Hippopotamus that are showing on your map With In ",
    "Hunt down 2 Elephant, 1 Hippo, 1 Pig, 1 Rhino, 1 Wolf, 2 Lion, 1 Boar and 1 Deer  that are showing on your map "
    "With In ",
};

// Needs an index of 15 or more, since a smaller one would give a negative remainder and a position
// outside the table.
std::string groupPhrase(int index, bool challenge) {
    // Index 33 gives (33 - 15) % 15 = 3, the rhinoceros, elephant and hippopotamus line, the same
    // as index 18 and 48.
    std::string phrase = kGroupPhrases[static_cast<std::size_t>((index - 15) % 15)];
    // The zone wording is only for normal play from index 30 up. Challenge play names an organ
    // instead, which suffix adds.
    if (challenge || index < 30) return phrase;
    const std::string tail = " With In ";
    const bool head = HuntLevelRules::zoneAsked(index) == HuntZone::Head;
    // Inserted ahead of the closing " With In ", so the time limit still follows those words. This
    // relies on every group phrase ending in exactly that text; a new phrase with another ending
    // would be split in the wrong place.
    phrase.insert(phrase.size() - tail.size(), head ? " WITH HEAD SHORT" : " WITH BODY SHORT");
    return phrase;
}

// Closes the sentence after the number: the unit and, in challenge play, the organ to hit.
std::string suffix(int index, bool challenge) {
    const bool tight = index == 3 || index == 4;  // these two have no space before "Seconds"
    std::string text = tight ? "Seconds" : " Seconds";
    if (challenge) {
        text += std::string(" With A ") + HuntLevelRules::organWord(HuntLevelRules::organOf(index)) +
                " SHOT by using Infrared Button.";
    }
    return text;
}

}  // namespace

std::string TypingText::objectiveFor(int index, bool challenge, int kills, float timeLimit) {
    // This bound protects both table lookups, which do no checking of their own.
    if (index < 0 || index >= HuntLevelRules::kLevelCount) return {};
    std::string text;
    // `kills` goes into the text on this branch only. The group phrases already contain their own
    // animal counts.
    if (index <= HuntLevelRules::kLastBuiltLevel) {
        text = index == 4 ? "Hunt down" : "Hunt down  ";
        text += std::to_string(kills);
        text += kBuiltPhrases[static_cast<std::size_t>(index)];
    } else {
        text = groupPhrase(index, challenge);
    }
    return text + HuntLevelRules::numberText(timeLimit) + suffix(index, challenge);
}

void TypingText::Start() {
    const int index = GlobalScripts::CurrLevelIndex;
    if (index < 0 || index >= HuntLevelRules::kLevelCount) return;
    // Both values stay 0 when their owner is missing. The line is then still typed, and ShowDlgBar
    // still restores the time scale that Timer::Awake lowered.
    int kills = 0;
    if (GamePlay_UI_Handler_GZ1* hud =
            missing_.need(*this, GamePlay_UI_Handler_GZ1::instance, "GamePlay_UI_Handler_GZ1")) {
        kills = HuntLevelRules::entry(hud->kills, index, 0, log(), "GamePlay_UI_Handler_GZ1.kills");
    }
    float limit = 0.0f;
    if (LevelsContoller_GZ1* controller = missing_.need(*this, LevelsContoller_GZ1::instance, "LevelsContoller_GZ1")) {
        limit = HuntLevelRules::entry(controller->TimeCount, index, 0.0f, log(), "LevelsContoller_GZ1.TimeCount");
    }
    ShowDlgBar(objectiveFor(index, Game_Controller_GZ1::challenge, kills, limit));
}

void TypingText::ShowDlgBar(const std::string& text) {
    // Restored before the routine starts, as its scaled waits would hardly advance at a near-zero
    // scale.
    time().setTimeScale(1.0f);
    // Split into whole characters, so a multi-byte one is added in a single step and the dialog
    // never shows half of it.
    CharText = TextCharacters::Split(text);
    Complete_Text.clear();
    if (eng::Text* dialog = missing_.need(*this, DlgBar_Text, "DlgBar_Text")) {
        dialog->text.clear();
        dialog->setEnabled(true);
    }
    // Ends a typing still in progress. Two routines at once would both append to Complete_Text and
    // mix their letters.
    stopRoutine("typeText");
    startRoutine("typeText", typeText());
}

eng::Routine TypingText::typeText() {
    time().setTimeScale(1.0f);
    // The loop keeps its place in CharText across the waits, so the list must not change while
    // this routine can resume. ShowDlgBar replaces the list and stops the old routine within one
    // call.
    for (const std::string& c : CharText) {
        Complete_Text += c;
        if (DlgBar_Text) DlgBar_Text->text = Complete_Text;
        // With TimePause at 0.05, a line of 80 characters needs about 80 * 0.05 + 0.05 = 4.05
        // seconds of game time.
        co_await eng::WaitForSeconds(TimePause);
    }
    co_await eng::WaitForSeconds(TimePause);
}
