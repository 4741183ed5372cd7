#pragma once
// The third level selection screen, on "Unlocked2". As the first screen, without its scroll
// bar; opening only hides the highlights, so every open level keeps animating.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class LevelSelection2_GZ1 : public eng::Component {
public:
    static std::string AnimalName;

    // Scene-configured.
    std::vector<eng::Ref<eng::GameObject>> Levels;
    std::vector<eng::Ref<eng::GameObject>> LevelSelectors;
    int UnlockedLevels = 0;  // as read when the screen opened (not clamped)
    eng::Ref<eng::GameObject> BackMain;
    eng::Ref<eng::Button> Start_button;
    eng::Ref<eng::Text> Obj_text;
    eng::Ref<eng::GameObject> GunSelectionPanel_;
    eng::Ref<eng::GameObject> GunsModels;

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
    // Hides the highlights only.
    void AllLevelSelectorsOff();
    void backtoLevel();
};
