#pragma once
// The mission mode's main menu: the coin line and the fades between the main menu canvas and
// the mode and mission selection canvas.
//
//   GoToModeSelection   selection canvas active; menu fades to 0 over 1 s and lets input
//                       through at once; 1.1 s later its object goes inactive; the selection
//                       fades to 1 over 1 s after 1.2 s and takes input at once
//   GoBackToMainMenu    the mirror image
// During a fade both canvases are active for 1.1 s; the incoming one shows after 1.2 s. All
// times are game time. A fade started while the other one is under way takes over: the
// earlier fade's tweens and its pending hide are dropped.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class MMainMenu : public eng::Component {
public:
    static eng::Ref<MMainMenu> Instance;

    // Scene-configured.
    eng::Ref<eng::CanvasGroup> menuCanvasGroup;
    eng::Ref<eng::CanvasGroup> LevelSelctionCanvasGroup;
    eng::Ref<eng::GameObject> modeSelector;
    eng::Ref<eng::GameObject> modeSelectionNextButton;
    eng::Ref<eng::Text> earningText;

    void Awake() override;
    void Start() override;

    // "$" followed by the balance.
    void UpdateEarning();
    void GoToModeSelection();
    void GoBackToMainMenu();
    void SelectMode(int index);
    void ExitGame();
    void RateUS();
    void MoreApps();
    // The delayed halves of the fades.
    void HideMenuCanvas();
    void HideSelectionCanvas();

    static constexpr const char* kDeveloperPage = "market://dev?id=example-studio";

private:
    void fade(eng::CanvasGroup& out, eng::CanvasGroup& in, const char* hideOut);
};
