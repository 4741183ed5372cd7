/*
 * Runs a level selection screen that also offers an environment and a difficulty. Enabling the
 * screen resets the frames and some of the static flags in Game_Controller_GZ1, then has
 * LevelButtons build the lock state. Later presses write their choice into those same flags, move
 * the frame and reveal the next button, or raise a timed alert when the choice is locked. The
 * start itself is handed to the main menu instance.
 */
#include "game/menus/screens/LevelSelection1_GZ1.h"

#include "engine/store/Prefs.h"
#include "game/hunt/level/Game_Controller_GZ1.h"
#include "game/menus/screens/LevelButtons.h"
#include "game/menus/screens/MainMenuScript_GZ1.h"
#include "game/menus/screens/MenuUi.h"
#include "game/state/StoreKeys.h"

std::string LevelSelection1_GZ1::AnimalName;

void LevelSelection1_GZ1::OnEnable() {
    MenuUi::show(*this, BackMain, true, "BackMain");
    Start_();
}

// Hides the start button so that it does not show for a level picked on an earlier visit when the
// screen opens again; SelectLevel brings it back.
void LevelSelection1_GZ1::OnDisable() {
    if (Start_button) Start_button->gameObject().setActive(false);
}

// Forest and easy are preset while both frame lists are hidden, so these defaults hold without any
// choice looking selected. The progress is kept unclamped, which does no harm to the later
// "unlocked >= index" test.
void LevelSelection1_GZ1::Start_() {
    AllBordersoff();
    AllBorders1off();
    Game_Controller_GZ1::Forest = true;
    Game_Controller_GZ1::easy = true;
    UnlockedLevelss = LevelButtons::open(*this, StoreKeys::Unlocked1, Levels, LevelSelectors, false);
}

// Pick holds references to this screen's members, so it is built for the one call and must not be
// kept beyond it.
void LevelSelection1_GZ1::SelectLevel(int index) {
    LevelButtons::pick(*this, index, {Levels, LevelSelectors, UnlockedLevelss, Obj_text, Start_button});
}

// The loading routine runs on the menu object, not on this screen, which OnOK may hide as part of
// the start.
void LevelSelection1_GZ1::Start_Game() {
    if (MainMenuScript_GZ1* menu = MainMenuScript_GZ1::instance.get()) {
        menu->OnOK();
    } else {
        MenuUi::skipped(*this, "no main menu instance; the start");
    }
}

void LevelSelection1_GZ1::Select_Env() {
    MenuUi::show(*this, GunSelectionPanel_, true, "GunSelectionPanel_");
    MenuUi::show(*this, GunsModels, true, "GunsModels");
    MenuUi::click(*this);
}

void LevelSelection1_GZ1::SelectLevelAnimal(const std::string& animalname) { AnimalName = animalname; }

void LevelSelection1_GZ1::Backtomain() { MenuUi::click(*this); }

void LevelSelection1_GZ1::AllSelectorsOff() { LevelButtons::selectorsOff(*this, Levels, LevelSelectors, true); }

void LevelSelection1_GZ1::AllLevelselectorsOff() { LevelButtons::selectorsOff(*this, Levels, LevelSelectors, false); }

void LevelSelection1_GZ1::backtoLevel() {}

void LevelSelection1_GZ1::LevelSelected() {}

void LevelSelection1_GZ1::SelectBtnOnModeSelection() {}

// Compares the hunt progress under Unlocked, not the Unlocked1 value this screen's levels use. It
// is read again on each press: a stored 5 is locked, 6 is open.
bool LevelSelection1_GZ1::choicesLocked() const { return eng::Prefs::getInt(StoreKeys::Unlocked) < kChoicesOpenAt; }

// The closing operation is scheduled by name, so the string in `off` has to match the method that
// hides this same object.
void LevelSelection1_GZ1::alert(const eng::Ref<eng::GameObject>& object, const char* field, const char* off) {
    MenuUi::show(*this, object, true, field);
    invoke(off, 8.0);
}

// Hiding the whole list first keeps the choice exclusive: at most one frame of a list shows after
// a press.
void LevelSelection1_GZ1::frame(std::vector<eng::Ref<eng::GameObject>>& list, int index, const char* field) {
    LevelButtons::hideAll(*this, list, field);
    MenuUi::showEntry(*this, list, index, true, field);
}

void LevelSelection1_GZ1::Environmen_SelForest() {
    MenuUi::click(*this);
    frame(borders, 0, "borders");
    MenuUi::showObjectOf(*this, Start_button1, true, "Start_button1");
}

void LevelSelection1_GZ1::Environmen_SelSnow() {
    MenuUi::click(*this);
    // Returning here leaves the earlier frame and the start button as they were, so a refused
    // press does not undo a previous choice.
    if (choicesLocked()) {
        alert(Alert1, "Alert1", "Alert1Off");
        return;
    }
    frame(borders, 1, "borders");
    MenuUi::showObjectOf(*this, Start_button1, true, "Start_button1");
}

void LevelSelection1_GZ1::Desert_Selection() {
    MenuUi::click(*this);
    if (choicesLocked()) {
        alert(Alert2, "Alert2", "Alert2Off");
        return;
    }
    MenuUi::showObjectOf(*this, Start_button1, true, "Start_button1");
    Game_Controller_GZ1::Desert = true;
    frame(borders, 2, "borders");
}

void LevelSelection1_GZ1::onEasyButton() {
    MenuUi::click(*this);
    frame(borders1, 0, "borders1");
    // easy and challenge are written as a pair here and in onBossButton, so a press on either
    // leaves exactly one of them true.
    Game_Controller_GZ1::easy = true;
    Game_Controller_GZ1::challenge = false;
    MenuUi::showObjectOf(*this, modelSelectionStart, true, "modelSelectionStart");
}

void LevelSelection1_GZ1::onBossButton() {
    MenuUi::click(*this);
    // The check comes before the flags are touched; a locked boss press keeps the difficulty
    // chosen so far.
    if (choicesLocked()) {
        alert(Alert3, "Alert3", "Alert3Off");
        return;
    }
    frame(borders1, 1, "borders1");
    Game_Controller_GZ1::easy = false;
    Game_Controller_GZ1::challenge = true;
    MenuUi::showObjectOf(*this, modelSelectionStart, true, "modelSelectionStart");
}

// Shared by the close handlers, which are also what alert() schedules, so the click sounds when
// the 8 seconds run out as well as on a press.
void LevelSelection1_GZ1::alertOff(const eng::Ref<eng::GameObject>& object, const char* field) {
    MenuUi::show(*this, object, false, field);
    MenuUi::click(*this);
}

void LevelSelection1_GZ1::Alert1Off() { alertOff(Alert1, "Alert1"); }
void LevelSelection1_GZ1::Alert2Off() { alertOff(Alert2, "Alert2"); }
void LevelSelection1_GZ1::Alert3Off() { alertOff(Alert3, "Alert3"); }

void LevelSelection1_GZ1::MissionsSliderOff() {
    MenuUi::show(*this, Mission1Levels, false, "Mission1Levels");
    MenuUi::show(*this, Mission2Levels, false, "Mission2Levels");
    MenuUi::show(*this, Mission3Levels, false, "Mission3Levels");
}

// The three mission lists are hidden before the mode list returns, so the two levels of the menu
// do not show on top of each other.
void LevelSelection1_GZ1::OnBackButton() {
    MissionsSliderOff();
    MenuUi::show(*this, Modescrollview, true, "Modescrollview");
    MenuUi::click(*this);
}

void LevelSelection1_GZ1::AllBordersoff() { LevelButtons::hideAll(*this, borders, "borders"); }

void LevelSelection1_GZ1::AllBorders1off() { LevelButtons::hideAll(*this, borders1, "borders1"); }
