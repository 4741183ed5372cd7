#pragma once
// The second level selection screen, on "Unlocked1", with the environment and difficulty
// choices. Opening hides every frame of `borders` and `borders1`, sets Forest and easy
// (challenge stays as it was), then builds the lock state; every open level animates.
//
// A choice is locked while the hunt progress "Unlocked" is below 6. Each handler clicks first.
//   handler                locked                          open
//   Environmen_SelForest   never                           borders[0] framed, Start_button1 shown
//   Environmen_SelSnow     Alert1 for 8 s (game time)      borders[1] framed, Start_button1 shown
//   Desert_Selection       Alert2 for 8 s                  Desert = true, borders[2] framed, Start_button1 shown
//   onEasyButton           never                           borders1[0] framed, easy, not challenge,
//                                                          modelSelectionStart shown
//   onBossButton           Alert3 for 8 s                  borders1[1] framed, challenge, not easy,
//                                                          modelSelectionStart shown
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class LevelSelection1_GZ1 : public eng::Component {
public:
    static std::string AnimalName;

    // Scene-configured.
    std::vector<eng::Ref<eng::GameObject>> Levels;
    std::vector<eng::Ref<eng::GameObject>> LevelSelectors;
    int UnlockedLevelss = 0;  // as read when the screen opened (not clamped)
    eng::Ref<eng::GameObject> BackMain;
    eng::Ref<eng::Button> Start_button;
    eng::Ref<eng::Text> Obj_text;
    eng::Ref<eng::GameObject> GunSelectionPanel_;
    eng::Ref<eng::GameObject> GunsModels;
    std::vector<eng::Ref<eng::GameObject>> borders;   // forest, snow, desert
    std::vector<eng::Ref<eng::GameObject>> borders1;  // easy, boss
    eng::Ref<eng::Button> Start_button1;
    eng::Ref<eng::Button> modelSelectionStart;
    eng::Ref<eng::GameObject> Alert1;  // snow
    eng::Ref<eng::GameObject> Alert2;  // desert
    eng::Ref<eng::GameObject> Alert3;  // boss
    eng::Ref<eng::GameObject> Mission1Levels;
    eng::Ref<eng::GameObject> Mission2Levels;
    eng::Ref<eng::GameObject> Mission3Levels;
    eng::Ref<eng::GameObject> Modescrollview;

    void OnEnable() override;
    void OnDisable() override;

    void Start_();
    void SelectLevel(int index);
    void Start_Game();
    void Select_Env();
    void SelectLevelAnimal(const std::string& animalname);
    void Backtomain();
    void AllSelectorsOff();
    // Hides the highlights only.
    void AllLevelselectorsOff();
    void backtoLevel();
    void LevelSelected();
    void SelectBtnOnModeSelection();

    void Environmen_SelForest();
    void Environmen_SelSnow();
    void Desert_Selection();
    void onEasyButton();
    void onBossButton();
    void Alert1Off();
    void Alert2Off();
    void Alert3Off();
    void OnBackButton();
    void MissionsSliderOff();
    void AllBordersoff();
    void AllBorders1off();

    // Below this hunt progress snow, desert and boss are locked.
    static constexpr int kChoicesOpenAt = 6;

private:
    bool choicesLocked() const;
    // Shows the alert and schedules its `off` operation 8 s later.
    void alert(const eng::Ref<eng::GameObject>& object, const char* field, const char* off);
    void frame(std::vector<eng::Ref<eng::GameObject>>& list, int index, const char* field);
    void alertOff(const eng::Ref<eng::GameObject>& object, const char* field);
};
