#include "game/menus/settings/SettingPanel.h"

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/services/Platform.h"

bool SettingPanel::issound = false;
bool SettingPanel::ismusic = false;

void SettingPanel::QualityFun() {
    if (!MySLider) {
        log().error("SettingPanel: no quality slider (MySLider); quality unchanged");
        return;
    }
    engine().service<eng::Platform>().setQualityLevel(static_cast<int>(MySLider->value()));
}

void SettingPanel::Musicfun() { ismusic = !ismusic; }

void SettingPanel::Soundfun() {
    auto& audio = engine().service<eng::AudioService>();
    if (!issound) {
        issound = true;
        audio.setPaused(true);
    } else {
        audio.setPaused(false);
        issound = false;
    }
}
