#pragma once
// The settings panel: graphics quality from a slider, a music flag, and the sound switch that
// pauses and resumes all game audio. The flags live for the run of the game and are not saved.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"

class SettingPanel : public eng::Component {
public:
    static bool issound;  // false; true while the settings hold all audio paused
    static bool ismusic;  // false; flipped by the music button, read by nobody

    eng::Ref<eng::Slider> MySLider;  // scene-configured; its value is a quality level index

    // Quality level = the slider value with its fraction dropped.
    void QualityFun();
    void Musicfun();
    // Off -> pause all audio, issound true; on -> resume all audio, issound false.
    void Soundfun();
};
