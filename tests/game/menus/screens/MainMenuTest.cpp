// The main menus: coin lines, panels, continue and new game, the island load with its bar,
// the mission menu's fades, and the mode selection's gates.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/services/Platform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/menus/screens/MMainMenu.h"
#include "game/menus/screens/MainMenuScript_GZ1.h"
#include "game/menus/screens/ModeSelection_GZ1.h"
#include "game/state/GlobalScripts.h"
#include "game/state/StoreKeys.h"
#include "game/state/flow/SceneLoader.h"
#include "tests/engine/store/TempFolder.h"
#include "tests/game/menus/screens/MenuFixture.h"

namespace {

using menutest::MenuFixture;

// Drives the hunt main menu, the mission menu and the mode selection frame by frame and checks
// panels, stored values, music, log lines and the active scene. Each fixture wires only what its
// screen needs. The main menu's island load is held back by a bar that grows per frame, so those
// tests count frames, not seconds. The mission menu swaps two canvas groups with timed fades, and
// the mode screen derives its locks and its stored count from the store when it opens.
class MainMenu : public MenuFixture {
protected:
    MainMenu() {
        menu.cash = &text("Cash");
        menu.loading = &panel("Loading", false);
        bar = &image("Bar");
        // Starts empty, so any fill seen later comes from the load.
        bar->setFillAmount(0.0f);
        // The menu gets the bar's object, not its Image; the fixture keeps the Image pointer to
        // read the fill.
        menu.loadingBar = &bar->gameObject();
        menu.loadingText = &text("Percent");
        menu.MainMenuPanel = &panel("Main");
        menu.LevelSelection = &panel("Levels", false);
        menu.ExitPanel = &panel("Exit", false);
        menu.PrivacySubPanel = &panel("Privacy", false);
        menu.Playbtn = &panel("Play");
        menu.RateBtn = &panel("Rate");
        menu.Morebtn = &panel("More");
        menu.ExitBtn = &panel("ExitButton");
        menu.PrivacyBtn = &panel("PrivacyButton");
    }
    bool shown(const char* name) { return engine.find(name) != nullptr; }

    MainMenuScript_GZ1& menu = engine.createObject("Menu Controller").addComponent<MainMenuScript_GZ1>();
    eng::Image* bar = nullptr;
};

TEST_F(MainMenu, TheCoinLinesReadTheBalanceWithAndWithoutTheBlank) {
    eng::Prefs::setInt(StoreKeys::Coins, 250);
    auto& mission = engine.createObject("Mission Menu").addComponent<MMainMenu>();
    mission.earningText = &text("Earning");
    // The mission menu's line is refreshed by this call, while the hunt menu's line gets no call
    // and needs just a frame.
    mission.UpdateEarning();
    frames(1);
    EXPECT_EQ(menu.cash->text, "$ 250");
    EXPECT_EQ(mission.earningText->text, "$250");
    eng::Prefs::setInt(StoreKeys::Coins, 300);
    frames(1);
    EXPECT_EQ(menu.cash->text, "$ 300");  // the hunt menu's line follows every frame
}

TEST_F(MainMenu, ContinueAndNewGameShowTheOverlayAndOpenTheIslandAfterTheirDelay) {
    // Both buttons run through the same steps by member pointer. New game waits 150 frames and
    // sets level and mission to 0; continue waits 100 and leaves 7 and 3 alone.
    const struct {
        void (MainMenuScript_GZ1::*press)();
        int delayFrames;
        bool resets;
    } cases[] = {{&MainMenuScript_GZ1::OnClickNewGame, 150, true}, {&MainMenuScript_GZ1::OnClickContinue, 100, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delayFrames);
        // The first pass ends on the island, so each pass goes back to the menu scene and builds
        // its canvas, controller and overlay anew.
        engine.scenes().load("Menu");
        frames(1);
        canvas = &engine.createObject("Canvas");
        auto& controller = engine.createObject("Controller").addComponent<MainMenuScript_GZ1>();
        auto& overlay = panel("Overlay", false);
        controller.loading = &overlay;
        GlobalScripts::CurrLevelIndex = 7;
        eng::Prefs::setInt(StoreKeys::CurrentMission, 3);
        (controller.*c.press)();
        EXPECT_TRUE(overlay.activeSelf());
        EXPECT_EQ(GlobalScripts::CurrLevelIndex, c.resets ? 0 : 7);
        EXPECT_EQ(eng::Prefs::getInt(StoreKeys::CurrentMission), c.resets ? 0 : 3);
        // One frame short of the delay the menu must still be active; two frames later the island
        // must be.
        frames(c.delayFrames - 1);
        EXPECT_EQ(engine.scenes().activeName(), "Menu");
        frames(2);
        EXPECT_EQ(engine.scenes().activeName(), "DinoIsland");
    }
}

TEST_F(MainMenu, TheIslandLoadFillsTheBarPerFrameAndWaitsForItToBeFull) {
    menu.LevelSelection->setActive(true);
    const int clicksBefore = clicks();
    menu.OnOK();
    EXPECT_TRUE(menu.loading->activeSelf());
    EXPECT_FALSE(menu.MainMenuPanel->activeSelf());
    EXPECT_FALSE(menu.LevelSelection->activeSelf());
    EXPECT_FALSE(musicPlaying());
    EXPECT_EQ(clicks(), clicksBefore + 1);
    // 250 frames give 50%, so the bar gains 0.2% per frame and needs 500, whatever the frame
    // length.
    frames(250, 0.5);  // long frames: the load is long ready, the bar is per frame
    EXPECT_EQ(menu.loadingText->text, "<size=35>50%</size>");
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 1e-3f);
    // 495 frames in total, about 99%: the scene may not change yet. The 15 further frames pass the
    // 500.
    frames(245, 0.5);
    EXPECT_EQ(engine.scenes().activeName(), "Menu");
    frames(15, 0.5);
    EXPECT_EQ(engine.scenes().activeName(), "DinoIsland");
}

TEST_F(MainMenu, StartPressedTwiceLoadsTheIslandOnceAndLaterLoadsStillGoThrough) {
    menu.OnOK();
    frames(3, 0.5);
    // Pressed while the first load is held back. It must only log a line: 523 frames in all are
    // enough for the first load, and a second one must not follow.
    menu.OnOK();
    frames(520, 0.5);
    ASSERT_EQ(engine.scenes().activeName(), "DinoIsland");
    EXPECT_TRUE(engine.log().contains("the island is loading already"));
    // A guard left set after the island load would block this one, so it proves that the guard is
    // released.
    SceneLoader::Load(engine, "DinoMainMenu");
    frames(30);
    EXPECT_EQ(engine.scenes().activeName(), "DinoMainMenu");
}

TEST_F(MainMenu, AMenuLeftMidLoadDoesNotHoldItsLoadBackForEver) {
    menu.OnOK();
    // The bar is at about 4% here, so the island load is still being held when its menu goes away.
    frames(20);
    engine.scenes().load("DinoMainMenu");
    frames(2);
    EXPECT_TRUE(engine.log().contains("removed while the island loads; it is let in"));
    // The held load is let in once its menu is removed and arrives after the direct load, so the
    // island ends up active and not the scene asked for last.
    EXPECT_EQ(engine.scenes().activeName(), "DinoIsland");
    SceneLoader::Load(engine, "DinoMainMenu");
    frames(30);
    EXPECT_EQ(engine.scenes().activeName(), "DinoMainMenu");
}

TEST_F(MainMenu, PrivacyAndExitPanelsSwapTheButtonsAndTheMusic) {
    menu.OnClickPrivacy();
    EXPECT_TRUE(menu.PrivacySubPanel->activeSelf());
    // Points at the references so that a failure can print the name of the button that stayed
    // visible.
    for (auto* button : {&menu.Playbtn, &menu.RateBtn, &menu.Morebtn, &menu.ExitBtn, &menu.PrivacyBtn}) {
        EXPECT_FALSE((*button)->activeSelf()) << (*button)->name();
    }
    menu.OnClickCross();
    EXPECT_FALSE(menu.PrivacySubPanel->activeSelf());
    EXPECT_TRUE(menu.Playbtn->activeSelf());
    menu.OnExit();
    EXPECT_TRUE(menu.ExitPanel->activeSelf());
    EXPECT_FALSE(musicPlaying());
    // Declining has to undo both effects of OnExit, the panel and the stopped music.
    menu.OnClickNo();
    EXPECT_FALSE(menu.ExitPanel->activeSelf());
    EXPECT_TRUE(musicPlaying());
    menu.OnClickYes();
    EXPECT_TRUE(engine.service<eng::Platform>().quitRequested());
}

TEST_F(MainMenu, PlayStoresTheSelectionAndSwapsThePanelsBackAndForth) {
    // A value other than 0 is stored first, because a missing key would read as 0 even if the
    // button wrote nothing.
    eng::Prefs::setInt(StoreKeys::Selection, 9);
    menu.OnPlayButtonClicked();
    EXPECT_EQ(eng::Prefs::getInt(StoreKeys::Selection), 0);
    EXPECT_FALSE(menu.MainMenuPanel->activeSelf());
    EXPECT_TRUE(menu.LevelSelection->activeSelf());
    EXPECT_TRUE(engine.log().contains("interstitial 0"));
    menu.Back();
    EXPECT_TRUE(menu.MainMenuPanel->activeSelf());
    EXPECT_FALSE(menu.LevelSelection->activeSelf());
}

TEST_F(MainMenu, AMenuWithoutItsPanelsSkipsThemWithALineEach) {
    // Has none of its fields set. The object name is part of each expected line, which keeps this
    // menu apart from the fixture's own.
    auto& bare = engine.createObject("Bare").addComponent<MainMenuScript_GZ1>();
    bare.OnBackToMain();
    EXPECT_EQ(engine.log().count("MainMenuScript_GZ1 on 'Bare': MainMenuPanel is missing; skipped"), 1u);
    EXPECT_EQ(engine.log().count("MainMenuScript_GZ1 on 'Bare': LevelSelection is missing; skipped"), 1u);
    // The coin line is refreshed each frame, yet three frames may log its absence only once.
    frames(3);
    EXPECT_EQ(engine.log().count("MainMenuScript_GZ1 on 'Bare': cash is missing"), 1u);
}

class MissionMenu : public MenuFixture {
protected:
    MissionMenu() {
        menuGroup = &panel("MenuCanvas").addComponent<eng::CanvasGroup>();
        selectionGroup = &panel("SelectionCanvas", false).addComponent<eng::CanvasGroup>();
        // Hidden and fully clear, the same state that a finished fade-out leaves, so both
        // directions start alike.
        selectionGroup->alpha = 0.0f;
        mission.menuCanvasGroup = menuGroup;
        mission.LevelSelctionCanvasGroup = selectionGroup;
    }
    MMainMenu& mission = engine.createObject("Mission Menu").addComponent<MMainMenu>();
    eng::CanvasGroup* menuGroup = nullptr;
    eng::CanvasGroup* selectionGroup = nullptr;
};

TEST_F(MissionMenu, TheFadesOverlapForOnePointOneSecondsAndTheNewCanvasShowsAfterOnePointTwo) {
    // The second pass needs the first: going back starts from the state in which going forward
    // ended.
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward);
        eng::CanvasGroup* out = forward ? menuGroup : selectionGroup;
        eng::CanvasGroup* in = forward ? selectionGroup : menuGroup;
        forward ? mission.GoToModeSelection() : mission.GoBackToMainMenu();
        EXPECT_TRUE(in->gameObject().activeSelf());
        // Input changes hands at the press, before either alpha has moved, so the leaving canvas
        // takes no clicks during its fade.
        EXPECT_FALSE(out->blocksRaycasts);
        EXPECT_TRUE(in->blocksRaycasts);
        frames(10);
        EXPECT_FLOAT_EQ(out->alpha, 0.0f);
        // Clear after ten frames but still active; it is switched off at frame 11. The new canvas
        // is still at 0 at frame 12 and full ten frames later.
        EXPECT_TRUE(out->gameObject().activeSelf());
        frames(1);
        EXPECT_FALSE(out->gameObject().activeSelf());
        frames(1);
        EXPECT_FLOAT_EQ(in->alpha, 0.0f);
        frames(10);
        EXPECT_FLOAT_EQ(in->alpha, 1.0f);
    }
}

TEST_F(MissionMenu, GoingBackMidFadeEndsOnTheMainMenuRatherThanOnNoCanvas) {
    mission.GoToModeSelection();
    // Halfway through the fade. The forward change still has to switch off the menu canvas, and if
    // that happened after the way back had begun, both canvases would end up hidden.
    frames(5);
    mission.GoBackToMainMenu();
    frames(30);
    EXPECT_TRUE(menuGroup->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(menuGroup->alpha, 1.0f);
    EXPECT_FALSE(selectionGroup->gameObject().activeSelf());
}

TEST_F(MissionMenu, ChoosingAModeShowsTheSelectorAndItsNextButton) {
    mission.modeSelector = &panel("Selector", false);
    mission.modeSelectionNextButton = &panel("Next", false);
    mission.SelectMode(2);
    EXPECT_TRUE(mission.modeSelector->activeSelf());
    EXPECT_TRUE(mission.modeSelectionNextButton->activeSelf());
}

class ModeGates : public MenuFixture {
protected:
    // Four mode entries, each with three children; child 0 and 2 cover a closed mode.
    ModeSelection_GZ1& makeScreen() {
        auto& object = panel("Modes", false);
        auto& screen = object.addComponent<ModeSelection_GZ1>();
        for (int m = 0; m < 4; ++m) {
            auto& mode = panel("Mode" + std::to_string(m), true, &object);
            // The order is what open() reads: child 0 and 2 must be hidden and child 1 shown for a
            // mode to count as open.
            for (const char* child : {"Lock", "Art", "Cover"}) panel(child, true, &mode);
            screen.levelsContent.emplace_back(&mode);
        }
        object.setActive(true);
        return screen;
    }
    bool open(const ModeSelection_GZ1& screen, int m) {
        const auto& kids = screen.levelsContent[static_cast<std::size_t>(m)]->transform().children();
        return !kids[0]->gameObject().activeSelf() && kids[1]->gameObject().activeSelf() &&
               !kids[2]->gameObject().activeSelf();
    }
};

TEST_F(ModeGates, ModesOpenAboveFiveAndAboveNine) {
    // Both limits are strict: 5 opens nothing, 6 opens modes 1 and 3, 9 adds nothing, and 10 adds
    // mode 2.
    const struct {
        int unlocked;
        bool first, second, third;
    } cases[] = {{5, false, false, false}, {6, true, false, true}, {9, true, false, true}, {10, true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unlocked);
        eng::Prefs::setInt(StoreKeys::Unlocked, c.unlocked);
        ModeSelection_GZ1& screen = makeScreen();
        frames(1);
        EXPECT_EQ(open(screen, 1), c.first);
        EXPECT_EQ(open(screen, 2), c.second);
        EXPECT_EQ(open(screen, 3), c.third);
        // Entry 0 fails the test for an open mode at each of the four progress values.
        EXPECT_FALSE(open(screen, 0));
        // A new screen is built per case, since the gates are checked on opening with the progress
        // stored just before.
        engine.destroyImmediate(screen.gameObject());
    }
}

TEST_F(ModeGates, TheOpenModeCountIsKeptWithinOneToThreeAndFlushed) {
    // nullopt means that the key is absent, which must end as 1 just like 0 and -4; 2 is kept and
    // 5 comes down to 3.
    const struct {
        std::optional<int> stored;
        int kept;
    } cases[] = {{std::nullopt, 1}, {0, 1}, {-4, 1}, {2, 2}, {5, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        // Declared before the store so that it is destroyed after it; the store's file lies in
        // this folder.
        testing_support::TempFolder dir;
        eng::KeyValueStore fresh(dir / "save.json");
        eng::Prefs::Scope inner(fresh);
        if (c.stored) fresh.setInt(StoreKeys::ModeOpen, *c.stored);
        // Leaves the store clean before opening, so a dirty store at the end would mean that the
        // screen wrote a value without saving it.
        fresh.flush();
        // Time almost stands still at this scale; opening the screen has to bring it back to 1.
        engine.time().setTimeScale(0.001f);
        ModeSelection_GZ1& screen = makeScreen();
        frames(1);
        EXPECT_EQ(fresh.getInt(StoreKeys::ModeOpen), c.kept);
        EXPECT_EQ(screen.levelOpen, c.kept);
        EXPECT_FALSE(fresh.dirty());
        EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.0f);
        engine.destroyImmediate(screen.gameObject());
    }
}

}  // namespace
