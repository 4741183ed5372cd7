#pragma once
// The mission scene's pause dialog.
//
//   event                         | time scale | also
//   ------------------------------+------------+-------------------------------------------
//   becomes active                | 0 (a hold) | interstitial of placement 2, when ads exist
//   becomes inactive (or unloads) | 1          | or the slow motion the hold kept (TimeManager)
//   Resume                        | as above   | the dialog hides
//   GoHome                        | 1          | "DinoMainMenu" loads through the scene loader
//   Restart                       | (1 when the scene unloads) | "DinoIsland" again, through the loader
#include "engine/core/Component.h"

class MPauseDialog : public eng::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    void GoHome();
    void Restart();
    void Resume();
};
