/*
 * Builds the lock state of a row of level buttons from a stored progress number and carries out
 * the pick of one level. The open step reads the progress, shows the buttons and returns the
 * number as read; the caller keeps it and hands it back through Pick, where it decides whether the
 * start button shows. Nothing is held here between calls: the lasting results are the stored
 * progress, GlobalScripts::CurrLevelIndex and the state of the scene objects.
 */
#include "game/menus/screens/LevelButtons.h"

#include <array>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/store/Prefs.h"
#include "game/menus/screens/MenuUi.h"
#include "game/state/GlobalScripts.h"

namespace {

// The position in the table is the level index, and the table's size is the upper bound that
// objective() checks. An empty entry is still a valid pointer, so picking level 12 blanks the
// objective text, whereas picking level 15 gets nullptr and leaves the previous text standing.
constexpr std::array<const char*, 15> kObjectives = {
    "Aim for the Body",
    "Kill With Head Shot ",
    "Hunt The Deer With LUNGS Shot",
    "Hunt With a BRAIN SHOT",
    "Kill Bear With HEART SHOT",
    "Kill Hippo With HEAD SHOT",
    "Kill RHINO With HEAD SHOT",
    "Becarfull From Attack",
    "Kill ZEBRA With HEAD SHOT",
    "Kill Wolf With a HEAD SHOT",
    "",
    "",
    "",
    "",
    "",
};

void setMarker(eng::Component& screen, eng::GameObject& button, int child, bool shown) {
    if (eng::GameObject* marker = MenuUi::child(screen, button, child)) marker->setActive(shown);
}

// Markers, Button and Animation are handled independently, so a button that lacks one of them
// still takes the rest of its state.
void setLevelState(eng::Component& screen, eng::GameObject& button, bool open) {
    setMarker(screen, button, 1, !open);
    setMarker(screen, button, 2, open);
    if (auto* press = button.getComponent<eng::Button>()) {
        press->interactable = open;
    } else {
        MenuUi::skipped(screen, "level button '" + button.name() + "' has no Button");
    }
    if (auto* animation = button.getComponent<eng::Animation>()) {
        if (open) {
            animation->Play();
        } else {
            animation->Stop();
        }
    } else {
        MenuUi::skipped(screen, "level button '" + button.name() + "' has no Animation");
    }
}

}  // namespace

const char* LevelButtons::objective(int level) {
    if (level < 0 || level >= static_cast<int>(kObjectives.size())) return nullptr;
    return kObjectives[static_cast<std::size_t>(level)];
}

void LevelButtons::hideAll(eng::Component& screen, const Objects& objects, std::string_view field) {
    for (std::size_t i = 0; i < objects.size(); ++i)
        MenuUi::showEntry(screen, objects, static_cast<int>(i), false, field);
}

// Walks the highlights, not the levels: a level whose index lies beyond the last highlight keeps
// its animation even with stopAnimations set. A highlight without a matching level yields a null
// button, which is reported on request and otherwise passed over.
void LevelButtons::selectorsOff(eng::Component& screen, const Objects& Levels, const Objects& LevelSelectors,
                                bool stopAnimations, bool report) {
    for (std::size_t i = 0; i < LevelSelectors.size(); ++i) {
        const int at = static_cast<int>(i);
        if (eng::GameObject* highlight = LevelSelectors[i].get()) {
            highlight->setActive(false);
        } else if (report) {
            MenuUi::entry(screen, LevelSelectors, at, "LevelSelectors");
        }
        if (!stopAnimations) continue;
        eng::GameObject* button = i < Levels.size() ? Levels[i].get() : nullptr;
        if (!button && report) MenuUi::entry(screen, Levels, at, "Levels");
        if (auto* animation = button ? button->getComponent<eng::Animation>() : nullptr) animation->Stop();
    }
}

int LevelButtons::open(eng::Component& screen, std::string_view key, const Objects& Levels,
                       const Objects& LevelSelectors, bool selectorsStopAnimations) {
    const int unlocked = eng::Prefs::getInt(key);
    const int buttons = static_cast<int>(Levels.size());
    if (buttons == 0) {
        // Writing "buttons - 1" here would store -1 and lose the player's progress.
        MenuUi::skipped(screen, "Levels is empty; the progress clamp of \"" + std::string(key) + "\"");
    } else if (unlocked >= buttons) {
        // With 15 buttons and a stored 20, the store becomes 14 while the local value stays 20;
        // the comparison i <= 20 still opens all 15.
        eng::Prefs::setInt(key, buttons - 1);
    }
    for (int i = 0; i < buttons; ++i) MenuUi::showEntry(screen, Levels, i, true, "Levels");
    bool reported = false;  // the highlights' gaps once per opening, not once per open level
    for (int i = 0; i < buttons; ++i) {
        eng::GameObject* button = Levels[static_cast<std::size_t>(i)].get();
        if (!button) continue;  // reported just above
        const bool isOpen = i <= unlocked;
        if (isOpen) {
            // This must come before setLevelState, or it would stop the animation just started.
            // With progress 2, a highlight per level and stopping enabled, level 1's pass stops
            // level 0, level 2's pass stops level 1, and only level 2 is left playing.
            selectorsOff(screen, Levels, LevelSelectors, selectorsStopAnimations, !reported);
            reported = true;
        }
        setLevelState(screen, *button, isOpen);
    }
    return unlocked;
}

void LevelButtons::pick(eng::Component& screen, int index, const Pick& p) {
    if (index < 0) {
        MenuUi::skipped(screen, "SelectLevel(" + std::to_string(index) + ") names no level");
        return;
    }
    // The index is stored before the lock is considered, so a locked level also becomes current
    // and gets its highlight and objective line; what holds it back is the hidden start button.
    GlobalScripts::CurrLevelIndex = index;
    // Clears the old highlight before the new one is shown, and also stops the level animations,
    // so the buttons stay still after a pick.
    selectorsOff(screen, p.Levels, p.LevelSelectors, true);
    MenuUi::showEntry(screen, p.LevelSelectors, index, true, "LevelSelectors");
    if (const char* line = objective(index)) MenuUi::setText(screen, p.Obj_text, line, "Obj_text");
    MenuUi::showObjectOf(screen, p.Start_button, p.unlocked >= index, "Start_button");
    MenuUi::click(screen);
}
