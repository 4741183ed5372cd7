/*
 * Runs a level selection screen on the Unlocked2 progress, leaving the button states and the pick
 * to LevelButtons. Enabling it reads the progress into UnlockedLevels, which SelectLevel later
 * passes on to decide whether the start button shows. Starting goes through the main menu
 * instance, so one must exist by then; otherwise the start is reported as skipped.
 */
#include "game/menus/screens/LevelSelection2_GZ1.h"

#include "game/hunt/level/Game_Controller_GZ1.h"
#include "game/menus/screens/LevelButtons.h"
#include "game/menus/screens/MainMenuScript_GZ1.h"
#include "game/menus/screens/MenuUi.h"
#include "game/state/StoreKeys.h"

std::string LevelSelection2_GZ1::AnimalName;

void LevelSelection2_GZ1::OnEnable() {
    MenuUi::show(*this, BackMain, true, "BackMain");
    Start_();
}

void LevelSelection2_GZ1::OnDisable() {
    if (Start_button) Start_button->gameObject().setActive(false);
}

void LevelSelection2_GZ1::Start_() {
    Game_Controller_GZ1::Forest = true;
    // Opening has to come before any pick: until then UnlockedLevels is 0 and only level 0 would
    // reveal the start button.
    UnlockedLevels = LevelButtons::open(*this, StoreKeys::Unlocked2, Levels, LevelSelectors, false);
}

void LevelSelection2_GZ1::SelectLevel(int index) {
    LevelButtons::pick(*this, index, {Levels, LevelSelectors, UnlockedLevels, Obj_text, Start_button});
}

void LevelSelection2_GZ1::Start_Game() {
    if (MainMenuScript_GZ1* menu = MainMenuScript_GZ1::instance.get()) {
        menu->OnOK();
    } else {
        MenuUi::skipped(*this, "no main menu instance; the start");
    }
}

void LevelSelection2_GZ1::Select_Env() {
    MenuUi::show(*this, GunSelectionPanel_, true, "GunSelectionPanel_");
    MenuUi::show(*this, GunsModels, true, "GunsModels");
    MenuUi::click(*this);
}

// Unlike Select_Env, this shows the panel alone, without the gun models or a click.
void LevelSelection2_GZ1::LevelSelected() { MenuUi::show(*this, GunSelectionPanel_, true, "GunSelectionPanel_"); }

void LevelSelection2_GZ1::Environmen_Sel(bool Forest) {
    MenuUi::click(*this);
    // The parameter has the same name as the static flag, so the class qualifier is what makes
    // this write the shared one.
    Game_Controller_GZ1::Forest = Forest;
}

void LevelSelection2_GZ1::SelectLevelAnimal(const std::string& animalname) { AnimalName = animalname; }

void LevelSelection2_GZ1::Backtomain() { MenuUi::click(*this); }

void LevelSelection2_GZ1::AllSelectorsOff() { LevelButtons::selectorsOff(*this, Levels, LevelSelectors, true); }

void LevelSelection2_GZ1::AllLevelSelectorsOff() { LevelButtons::selectorsOff(*this, Levels, LevelSelectors, false); }

void LevelSelection2_GZ1::backtoLevel() {}
