#pragma once
// The mission list of the main menu, with its locks.
//
// Each activation logs "On Enabled Called" and runs MissionStatus: missions 0 to the stored
// "UnlockedMissions" (inclusive, and never past the lists) lose their lock overlay and their
// buttons become clickable; the others stay as the scene set them (locked, not clickable). A
// negative stored value (a damaged save) is reported and opens mission 0 only.
// SelectMission(index), bound to each mission button with its index, fits the selector frame
// over the button the interface has selected (the one just pressed), shows it, makes the
// mission the one to play and shows the start button.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SkippedRefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class MMissionSelection : public eng::Component {
public:
    std::vector<eng::Ref<eng::Button>> missionsButtons;  // one per mission
    std::vector<eng::Ref<eng::GameObject>> locks;        // lock overlays, one per mission
    eng::Ref<eng::RectTransform> selector;               // the highlight frame
    eng::Ref<eng::GameObject> startButton;

    void OnEnable() override;
    void MissionStatus();
    void SelectMission(int index);

private:
    void FitSelector();

    eng::SkippedRefs skipped_;
};
