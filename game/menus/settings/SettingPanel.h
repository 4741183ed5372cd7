#pragma once
// The settings panel: graphics quality from a slider, a music flag, and the sound switch that
// pauses and resumes all game audio. The flags live for the run of the game and are not saved.
//
// The player's options beside them (PlayerOptions.h) are saved: mouse sensitivity and text
// size from their sliders (the slider value is the factor), inverted look from a button that
// flips it, and the quality level last picked. All option references are optional: a panel
// without them works as before.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class SettingPanel : public eng::Component {
public:
    static bool issound;  // false; true while the settings hold all audio paused
    static bool ismusic;  // false; flipped by the music button, read by nobody

    eng::Ref<eng::Slider> MySLider;  // scene-configured; its value is a quality level index

    eng::Ref<eng::Slider> SensitivitySlider;  // scene-configured, optional; value = the look factor
    eng::Ref<eng::Slider> TextSizeSlider;     // scene-configured, optional; value = the text factor
    eng::Ref<eng::Text> InvertText;           // scene-configured, optional; "INVERT LOOK: ON" / "OFF"

    // The option sliders and the invert label show the saved options, and the quality slider
    // the current level; nothing is announced or written.
    void Start() override;

    // Quality level = the slider value with its fraction dropped; the level is also saved.
    void QualityFun();
    void Musicfun();
    // Off -> pause all audio, issound true; on -> resume all audio, issound false.
    void Soundfun();
    // Save the option slider's value as whole percent (a missing slider is reported, nothing saved).
    void SensitivityFun();
    void TextSizeFun();
    // Flip the saved inverted look and relabel its button.
    void InvertFun();

private:
    void showInvert(bool on);
};
