/*
 * Shows the coin balance, requests advertising and cross-fades between two canvases. Both
 * navigation methods feed one fade routine with the groups swapped and the name of the method that
 * later deactivates the outgoing canvas. The pending hides and running tweens are the state two
 * fades share, so each new fade clears them first.
 */
#include "game/menus/screens/MMainMenu.h"

#include "engine/core/Engine.h"
#include "engine/services/Platform.h"
#include "engine/tween/TweenService.h"
#include "game/menus/screens/MenuUi.h"
#include "game/state/CoinBalance.h"
#include "game/state/flow/AdvertisingLink.h"

eng::Ref<MMainMenu> MMainMenu::Instance;

void MMainMenu::Awake() {
    Instance = this;
    UpdateEarning();
}

void MMainMenu::Start() {
    AdvertisingLink::showBanner(engine(), 0);
    AdvertisingLink::requestRewardedVideo(engine(), 0);
}

// The text changes only when this is called; Awake does so once, and code that alters the balance
// has to call it again.
void MMainMenu::UpdateEarning() {
    MenuUi::setText(*this, earningText, "$" + std::to_string(CoinBalance::get()), "earningText");
}

void MMainMenu::fade(eng::CanvasGroup& out, eng::CanvasGroup& in, const char* hideOut) {
    auto& tweens = engine().service<eng::TweenService>();
    // A fade that takes over from one still under way drops its pending half: left running,
    // its late hide would turn off the canvas this fade brings in and leave no menu at all.
    cancelInvoke("HideMenuCanvas");
    cancelInvoke("HideSelectionCanvas");
    tweens.cancelAll(out);
    tweens.cancelAll(in);
    // The incoming object is activated first because an earlier fade may have left it inactive.
    in.gameObject().setActive(true);
    tweens.fadeTo(out, 0.0f, 1.0f);
    out.blocksRaycasts = false;
    // The fade out ends at 1.0 s, the hide follows at 1.1 s, and the fade in runs from 1.2 s to
    // 2.2 s, so the outgoing canvas is gone before the other begins to appear.
    invoke(hideOut, 1.1);
    tweens.fadeTo(in, 1.0f, 1.0f).setDelay(1.2f);
    in.blocksRaycasts = true;
}

void MMainMenu::GoToModeSelection() {
    // fade() takes references, so both groups are checked before they are dereferenced, and
    // nothing is changed when one is missing.
    if (!menuCanvasGroup || !LevelSelctionCanvasGroup) {
        MenuUi::skipped(*this, "menuCanvasGroup or LevelSelctionCanvasGroup is missing; the fade");
        return;
    }
    fade(*menuCanvasGroup, *LevelSelctionCanvasGroup, "HideMenuCanvas");
}

void MMainMenu::GoBackToMainMenu() {
    if (!menuCanvasGroup || !LevelSelctionCanvasGroup) {
        MenuUi::skipped(*this, "menuCanvasGroup or LevelSelctionCanvasGroup is missing; the fade");
        return;
    }
    fade(*LevelSelctionCanvasGroup, *menuCanvasGroup, "HideSelectionCanvas");
}

void MMainMenu::HideMenuCanvas() {
    if (menuCanvasGroup) menuCanvasGroup->gameObject().setActive(false);
}

void MMainMenu::HideSelectionCanvas() {
    if (LevelSelctionCanvasGroup) LevelSelctionCanvasGroup->gameObject().setActive(false);
}

// The index is ignored: any mode reveals the same selector and next button.
void MMainMenu::SelectMode(int /*index*/) {
    MenuUi::show(*this, modeSelector, true, "modeSelector");
    MenuUi::show(*this, modeSelectionNextButton, true, "modeSelectionNextButton");
}

void MMainMenu::ExitGame() { engine().service<eng::Platform>().quit(); }

void MMainMenu::RateUS() {
    auto& platform = engine().service<eng::Platform>();
    platform.openAddress("market://details?id=" + platform.identifier());
}

void MMainMenu::MoreApps() { engine().service<eng::Platform>().openAddress(kDeveloperPage); }
