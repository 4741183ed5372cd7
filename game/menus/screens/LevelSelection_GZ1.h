#pragma once
// The first level selection screen, on the hunt progress "Unlocked".
//
// Becoming active: `BackMain` shows and `Start_` runs: Forest = true, `firstscrollbar`
// hides, the progress is read (and clamped in the store, see LevelButtons) and every level
// button takes its open or locked state; only the highest open level animates. Becoming
// inactive: the start button's object hides.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class LevelSelection_GZ1 : public eng::Component {
public:
    static std::string AnimalName;

    // Scene-configured.
    std::vector<eng::Ref<eng::GameObject>> Levels;
    std::vector<eng::Ref<eng::GameObject>> LevelSelectors;
    // Highest open level as read from the store when the screen opened (not clamped).
    int UnlockedLevels = 0;
    eng::Ref<eng::GameObject> BackMain;
    eng::Ref<eng::Button> Start_button;
    eng::Ref<eng::Text> Obj_text;
    eng::Ref<eng::GameObject> GunSelectionPanel_;
    eng::Ref<eng::GameObject> GunsModels;
    eng::Ref<eng::GameObject> firstscrollbar;

    void OnEnable() override;
    void OnDisable() override;

    void Start_();
    void SelectLevel(int index);
    void Start_Game();
    void Select_Env();
    void LevelSelected();
    void Environmen_Sel(bool Forest);
    void SelectLevelAnimal(const std::string& animalname);
    void Backtomain();
    void AllSelectorsOff();
    void backtoLevel();
};
