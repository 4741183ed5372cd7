#pragma once
// The hunt levels' main menu: the coin line, the panels, continue and new game, the exit and
// privacy panels, the store pages, and the island load with its progress bar.
//
// Every button plays the click sound ("ButtonClickSound") unless noted. Panels:
//   OnPlayButtonClicked   main panel -> level selection (+ interstitial of placement 0)
//   SelectBtton / Back    main panel <-> level selection, through `instance`, no click
//   OnBackToMain          level selection -> main panel
//   OnExit / OnClickNo    exit confirmation shown (music stops) / hidden (music plays)
//   OnClickPrivacy/Cross  privacy panel shown with the five main buttons hidden / back
// Loads of "DinoIsland":
//   OnOK                  overlay shown, panels hidden, music stopped; the routine LoadScene
//                         fills `loadingBar` by 0.002 per frame (not per second) and lets the
//                         scene switch once the load is at 0.9 and the bar is full (>= 500 frames)
//   OnClickContinue       overlay shown; the island loads directly 10 s (game time) later
//   OnClickNewGame        overlay shown; "CurrentMission" and CurrLevelIndex 0 at once;
//                         the island loads directly 15 s (game time) later
// Pressing continue or new game twice schedules two loads (plain delayed calls). A second
// OnOK while the island load runs starts no second load: a second held-back load would never
// be let in and would stall every later asynchronous load (loads are served oldest first).
// For the same reason a menu removed while its island load is held back (another scene change
// took over) lets that load in rather than hold it for ever.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace eng {
class AsyncLoad;
}

class MainMenuScript_GZ1 : public eng::Component {
public:
    static eng::Ref<MainMenuScript_GZ1> instance;
    // Copied into "Selection"; nothing changes it.
    static int index;  // 0

    // Scene-configured.
    eng::Ref<eng::Text> cash;
    eng::Ref<eng::GameObject> loading;  // optional
    eng::Ref<eng::GameObject> loadingBar;
    eng::Ref<eng::Text> loadingText;
    eng::Ref<eng::GameObject> MainMenuPanel;
    eng::Ref<eng::GameObject> LevelSelection;
    eng::Ref<eng::GameObject> ExitPanel;
    eng::Ref<eng::GameObject> PrivacySubPanel;
    eng::Ref<eng::GameObject> Playbtn;
    eng::Ref<eng::GameObject> RateBtn;
    eng::Ref<eng::GameObject> Morebtn;
    eng::Ref<eng::GameObject> ExitBtn;
    eng::Ref<eng::GameObject> PrivacyBtn;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnPlayButtonClicked();
    void SelectBtton();
    void Back();
    void OnBackToMain();
    void OnOkay();
    void ChangePlayer();
    void OnOK();
    eng::Routine LoadScene();
    void OnClickContinue();
    void OnClickNewGame();
    // The delayed direct load of continue and new game.
    void LoadIsland();
    void OnReset();
    void startScene();
    void OnExit();
    void OnClickNo();
    void OnClickYes();
    void OnClickPrivacy();
    void OnClickCross();
    void OnRateButtonClicked();
    void OnMoreButtonClicked();
    void ButtonClick();
    void Backtolevels();

    // The store pages of the rate and more-games buttons.
    static constexpr const char* kOtherGamePage = "market://details?id=org.example.sniperhunt.dinos";
    static constexpr const char* kDeveloperPage = "market://dev?id=example-studio";

private:
    void showCoins();
    void showLoadingOverlay();
    void setPrivacyOpen(bool open);

    bool reportedNoCash_ = false;
    eng::RoutineHandle islandLoad_;
    std::shared_ptr<eng::AsyncLoad> heldLoad_;
};
