/*
 * Makes the settings panel and the tutorial reachable by name: their scene-filled fields, the
 * operations other parts start, and their static members. It runs no settings or tutorial code
 * itself.
 */
#include "game/menus/settings/SettingsKinds.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Statics.h"
#include "game/menus/settings/SettingPanel.h"
#include "game/menus/settings/TutorialHandler.h"

namespace game {

void registerSettingsKinds() {
    using eng::ComponentRegistry;
    using eng::StaticsTable;
    // Each string is the key its member is found by. A C++ member can be renamed here freely, but
    // changing a string cuts off whatever refers to the old name.
    ComponentRegistry::global()
        .add<SettingPanel>("SettingPanel")
        .field("MySLider", &SettingPanel::MySLider)
        .field("SensitivitySlider", &SettingPanel::SensitivitySlider)
        .field("TextSizeSlider", &SettingPanel::TextSizeSlider)
        .field("InvertText", &SettingPanel::InvertText)
        .op("QualityFun", &SettingPanel::QualityFun)
        .op("Musicfun", &SettingPanel::Musicfun)
        .op("Soundfun", &SettingPanel::Soundfun)
        .op("SensitivityFun", &SettingPanel::SensitivityFun)
        .op("TextSizeFun", &SettingPanel::TextSizeFun)
        .op("InvertFun", &SettingPanel::InvertFun);
    StaticsTable::global().add("SettingPanel.issound", &SettingPanel::issound);
    StaticsTable::global().add("SettingPanel.ismusic", &SettingPanel::ismusic);

    ComponentRegistry::global()
        .add<TutorialHandler>("TutorialHandler")
        .field("TutorialObjects", &TutorialHandler::TutorialObjects)
        .op("Tutorialss", &TutorialHandler::Tutorialss);
    // Registered through addSingleton, unlike the two flags above, because instsnce is a reference
    // to a live component and not a plain bool.
    StaticsTable::global().addSingleton("TutorialHandler.instsnce", &TutorialHandler::instsnce);
}

}  // namespace game
