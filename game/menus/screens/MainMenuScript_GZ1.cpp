/*
 * Drives the main menu: it switches panels, keeps the coin line current and starts the game
 * scenes. Other screens reach it through the static instance set in Awake. There are two ways into
 * a game: OnOK runs a routine that fills a loading bar and holds the scene back until it is full,
 * while continue and new game schedule LoadIsland after a delay taken from SceneRoutes. Both put
 * up the loading overlay first.
 */
#include "game/menus/screens/MainMenuScript_GZ1.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/services/Platform.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "game/menus/screens/MenuUi.h"
#include "game/state/CoinBalance.h"
#include "game/state/GlobalScripts.h"
#include "game/state/StoreKeys.h"
#include "game/state/flow/AdvertisingLink.h"
#include "game/state/flow/SceneRoutes.h"

eng::Ref<MainMenuScript_GZ1> MainMenuScript_GZ1::instance;
int MainMenuScript_GZ1::index = 0;

void MainMenuScript_GZ1::Awake() {
    // Restores normal speed in case the previous scene left time slowed or stopped, which would
    // also hold up the delayed calls that run on game time.
    time().setTimeScale(1.0f);
    instance = this;
}

void MainMenuScript_GZ1::Start() {
    showCoins();
    AdvertisingLink::showBanner(engine(), 0);
}

// Reading the balance every frame lets a change made elsewhere appear without anyone notifying the
// menu.
void MainMenuScript_GZ1::Update() { showCoins(); }

void MainMenuScript_GZ1::showCoins() {
    if (eng::Text* line = cash.get()) {
        line->text = "$ " + std::to_string(CoinBalance::get());
    } else if (!reportedNoCash_) {
        reportedNoCash_ = true;
        MenuUi::skipped(*this, "cash is missing; the coin line");
    }
}

void MainMenuScript_GZ1::OnPlayButtonClicked() {
    eng::Prefs::setInt(StoreKeys::Selection, index);
    MenuUi::show(*this, MainMenuPanel, false, "MainMenuPanel");
    MenuUi::show(*this, LevelSelection, true, "LevelSelection");
    MenuUi::click(*this);
    AdvertisingLink::showInterstitial(engine(), 0);
}

void MainMenuScript_GZ1::SelectBtton() {
    // The selection is saved before the instance check, so it is kept even when there is no menu
    // to switch. The panels changed are those of the registered instance, which may be a different
    // object from the one that received the press.
    eng::Prefs::setInt(StoreKeys::Selection, index);
    MainMenuScript_GZ1* menu = instance.get();
    if (!menu) {
        MenuUi::skipped(*this, "no main menu instance");
        return;
    }
    MenuUi::show(*menu, menu->MainMenuPanel, false, "MainMenuPanel");
    MenuUi::show(*menu, menu->LevelSelection, true, "LevelSelection");
}

void MainMenuScript_GZ1::Back() {
    MainMenuScript_GZ1* menu = instance.get();
    if (!menu) {
        MenuUi::skipped(*this, "no main menu instance");
        return;
    }
    MenuUi::show(*menu, menu->MainMenuPanel, true, "MainMenuPanel");
    MenuUi::show(*menu, menu->LevelSelection, false, "LevelSelection");
}

void MainMenuScript_GZ1::OnBackToMain() {
    MenuUi::show(*this, MainMenuPanel, true, "MainMenuPanel");
    MenuUi::show(*this, LevelSelection, false, "LevelSelection");
    MenuUi::click(*this);
}

void MainMenuScript_GZ1::OnOkay() {
    MenuUi::show(*this, MainMenuPanel, true, "MainMenuPanel");
    MenuUi::click(*this);
}

void MainMenuScript_GZ1::ChangePlayer() {
    MenuUi::show(*this, MainMenuPanel, false, "MainMenuPanel");
    MenuUi::click(*this);
}

void MainMenuScript_GZ1::showLoadingOverlay() {
    if (loading) loading->setActive(true);
}

void MainMenuScript_GZ1::OnOK() {
    showLoadingOverlay();
    MenuUi::show(*this, MainMenuPanel, false, "MainMenuPanel");
    MenuUi::show(*this, LevelSelection, false, "LevelSelection");
    MenuUi::stopSound(*this, "Game Music");
    MenuUi::click(*this);
    // A second press repeats the overlay, panel and sound steps, which are harmless to redo, but
    // must not start another load beside the one in progress.
    if (isRunning(islandLoad_)) {
        log().write(MenuUi::where(*this) + ": the island is loading already; no second load");
        return;
    }
    islandLoad_ = startRoutine("LoadScene", LoadScene());
}

// Loads the scene in the background and releases it once the load has reached 0.9 and the bar is
// full. Starting from an empty bar, 250 frames bring it to about 0.5, shown as 50%. Without a bar
// the fill counts as 1, so the load's own progress alone decides.
eng::Routine MainMenuScript_GZ1::LoadScene() {
    // Gives up one frame before loading starts, so the overlay and panel changes made by OnOK can
    // be drawn.
    co_await eng::NextFrame{};
    auto load = SceneRoutes::startAsync(engine(), SceneRoute::MenuStartAfterLevelChoice);
    if (!load) co_return;
    // Kept in a member so that OnDestroy can still reach the load after this routine is gone.
    heldLoad_ = load;
    eng::Image* bar = loadingBar ? loadingBar->getComponent<eng::Image>() : nullptr;
    if (!bar) MenuUi::skipped(*this, "loadingBar has no image; the island loads without its bar");
    while (!load->isDone()) {
        // Per frame, not per second: the bar needs 500 frames however fast the load is.
        const float fill = bar ? bar->fillAmount() + 0.002f : 1.0f;
        if (bar) bar->setFillAmount(fill);
        // Read back from the image, so the text and the exact comparison with 1 use the value the
        // bar really holds.
        const float shown = bar ? bar->fillAmount() : 1.0f;
        char percent[32];
        // Rounds to a whole number: 0.996 already reads 100% although the scene is not let in
        // until the bar holds exactly 1.
        std::snprintf(percent, sizeof percent, "%.0f", double{shown} * 100.0);
        if (eng::Text* text = loadingText.get()) text->text = std::string("<size=35>") + percent + "%</size>";
        if (load->progress() >= 0.9f && shown == 1.0f) load->allowSceneActivation = true;
        co_await eng::NextFrame{};
    }
}

// The routine is what normally lets the scene in. If the menu is removed midway nobody would set
// that flag, and the load would stay held; a load that is finished or already released is left
// alone.
void MainMenuScript_GZ1::OnDestroy() {
    if (heldLoad_ && !heldLoad_->isDone() && !heldLoad_->allowSceneActivation) {
        log().write(MenuUi::where(*this) + ": removed while the island loads; it is let in");
        heldLoad_->allowSceneActivation = true;
    }
}

void MainMenuScript_GZ1::OnClickContinue() {
    showLoadingOverlay();
    // LoadIsland is scheduled by name, so renaming the method means changing this string and the
    // one in OnClickNewGame.
    invoke("LoadIsland", SceneRoutes::info(SceneRoute::MenuContinue).delaySeconds);
    MenuUi::click(*this);
}

void MainMenuScript_GZ1::OnClickNewGame() {
    showLoadingOverlay();
    // The stored mission and the level index in memory are reset together, before the delayed
    // load, so the scene does not start with one old and one new value.
    eng::Prefs::setInt(StoreKeys::CurrentMission, 0);
    GlobalScripts::CurrLevelIndex = 0;
    MenuUi::click(*this);
    invoke("LoadIsland", SceneRoutes::info(SceneRoute::MenuNewGame).delaySeconds);
}

void MainMenuScript_GZ1::LoadIsland() { SceneRoutes::go(engine(), SceneRoute::MenuContinue); }

// Makes the same reset as a new game but stays in the menu.
void MainMenuScript_GZ1::OnReset() {
    eng::Prefs::setInt(StoreKeys::CurrentMission, 0);
    GlobalScripts::CurrLevelIndex = 0;
    MenuUi::click(*this);
}

void MainMenuScript_GZ1::startScene() { SceneRoutes::go(engine(), SceneRoute::MenuStartScene); }

void MainMenuScript_GZ1::OnExit() {
    MenuUi::show(*this, ExitPanel, true, "ExitPanel");
    MenuUi::click(*this);
    // The music stops while the exit question is open; OnClickNo starts it again.
    MenuUi::stopSound(*this, "Game Music");
}

void MainMenuScript_GZ1::OnClickNo() {
    MenuUi::click(*this);
    MenuUi::playSound(*this, "Game Music");
    MenuUi::show(*this, ExitPanel, false, "ExitPanel");
}

void MainMenuScript_GZ1::OnClickYes() {
    MenuUi::click(*this);
    engine().service<eng::Platform>().quit();
}

// The panel and the five menu buttons take opposite states, so the buttons cannot be pressed while
// the panel is open. A button added to the main menu needs a line here too.
void MainMenuScript_GZ1::setPrivacyOpen(bool open) {
    MenuUi::show(*this, PrivacySubPanel, open, "PrivacySubPanel");
    MenuUi::show(*this, RateBtn, !open, "RateBtn");
    MenuUi::show(*this, Morebtn, !open, "Morebtn");
    MenuUi::show(*this, PrivacyBtn, !open, "PrivacyBtn");
    MenuUi::show(*this, ExitBtn, !open, "ExitBtn");
    MenuUi::show(*this, Playbtn, !open, "Playbtn");
}

void MainMenuScript_GZ1::OnClickPrivacy() {
    MenuUi::click(*this);
    setPrivacyOpen(true);
}

void MainMenuScript_GZ1::OnClickCross() {
    MenuUi::click(*this);
    setPrivacyOpen(false);
}

void MainMenuScript_GZ1::OnRateButtonClicked() {
    MenuUi::click(*this);
    engine().service<eng::Platform>().openAddress(kOtherGamePage);
}

void MainMenuScript_GZ1::OnMoreButtonClicked() {
    MenuUi::click(*this);
    engine().service<eng::Platform>().openAddress(kDeveloperPage);
}

void MainMenuScript_GZ1::ButtonClick() { MenuUi::click(*this); }

void MainMenuScript_GZ1::Backtolevels() { MenuUi::click(*this); }
