/*
 * Connects the settings panel to the saved options, the platform's quality level and the audio
 * service. Start fills the controls from the current state; after that each handler reads its
 * control or flag and applies or stores the change at once.
 */
#include "game/menus/settings/SettingPanel.h"

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/services/Platform.h"
#include "engine/store/Prefs.h"
#include "game/menus/settings/PlayerOptions.h"

bool SettingPanel::issound = false;
bool SettingPanel::ismusic = false;

void SettingPanel::Start() {
    const PlayerOptions::Values options = PlayerOptions::read();
    // Set without notifying, so that filling the sliders does not run their change handlers and
    // store values the player never picked.
    if (SensitivitySlider) SensitivitySlider->setValueWithoutNotify(options.sensitivity);
    if (TextSizeSlider) TextSizeSlider->setValueWithoutNotify(options.textScale);
    if (MySLider) MySLider->setValueWithoutNotify(static_cast<float>(engine().service<eng::Platform>().qualityLevel()));
    showInvert(options.invertLook);
}

void SettingPanel::QualityFun() {
    if (!MySLider) {
        log().error("SettingPanel: no quality slider (MySLider); quality unchanged");
        return;
    }
    auto& platform = engine().service<eng::Platform>();
    // The cast drops the fraction, so 2.9 selects level 2.
    platform.setQualityLevel(static_cast<int>(MySLider->value()));
    // Stores the level the platform reports after the change, which need not be the slider's
    // number.
    eng::Prefs::setInt(PlayerOptions::Quality, platform.qualityLevel());
}

void SettingPanel::Musicfun() { ismusic = !ismusic; }

void SettingPanel::Soundfun() {
    auto& audio = engine().service<eng::AudioService>();
    // issound set means the audio is paused. Being static, it outlives the panel.
    if (!issound) {
        issound = true;
        audio.setPaused(true);
    } else {
        audio.setPaused(false);
        issound = false;
    }
}

void SettingPanel::SensitivityFun() {
    if (!SensitivitySlider) {
        log().error("SettingPanel: no sensitivity slider (SensitivitySlider); sensitivity unchanged");
        return;
    }
    // A slider at 1.5 is stored as 150; the narrower 5..2000 range is applied when the option is
    // read.
    eng::Prefs::setInt(PlayerOptions::Sensitivity, PlayerOptions::percent(SensitivitySlider->value()));
}

void SettingPanel::TextSizeFun() {
    if (!TextSizeSlider) {
        log().error("SettingPanel: no text size slider (TextSizeSlider); text size unchanged");
        return;
    }
    eng::Prefs::setInt(PlayerOptions::TextSize, PlayerOptions::percent(TextSizeSlider->value()));
}

void SettingPanel::InvertFun() {
    // Flips the stored value rather than a copy held by the panel, so the label and the save
    // agree.
    const bool on = !PlayerOptions::read().invertLook;
    eng::Prefs::setInt(PlayerOptions::InvertLook, on ? 1 : 0);
    showInvert(on);
}

void SettingPanel::showInvert(bool on) {
    if (InvertText) InvertText->text = on ? "INVERT LOOK: ON" : "INVERT LOOK: OFF";
}
