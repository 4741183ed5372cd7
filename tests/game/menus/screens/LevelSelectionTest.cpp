// The three level selection screens: locks, the progress clamp, animations, picks and their
// objective lines; the second screen's environment and difficulty choices.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "game/hunt/level/Game_Controller_GZ1.h"
#include "game/menus/screens/LevelSelection1_GZ1.h"
#include "game/menus/screens/LevelSelection2_GZ1.h"
#include "game/menus/screens/LevelSelection_GZ1.h"
#include "game/menus/screens/MainMenuScript_GZ1.h"
#include "game/state/GlobalScripts.h"
#include "game/state/StoreKeys.h"
#include "tests/game/menus/screens/MenuFixture.h"

namespace {

// Runs one set of checks over three level selection screens, then separate ones for the first and
// second. The primary template has no body; its specialisations give each screen's store key,
// progress field and animation rule under common names, so a typed test needs no branch per
// screen. LevelFixture builds the buttons and the screen while inactive, and activation makes the
// screen read its progress and set the locks. Picks and choices leave through statics,
// GlobalScripts::CurrLevelIndex and the flags of Game_Controller_GZ1, which outlive the screen.
template <class S>
struct Screen;
template <>
struct Screen<LevelSelection_GZ1> {
    static constexpr std::string_view key = "Unlocked";
    // With progress 3 this screen animates level 3 alone, while the other two screens animate
    // levels 0 to 3.
    static constexpr bool onlyHighestAnimates = true;
    static int unlocked(const LevelSelection_GZ1& s) { return s.UnlockedLevels; }
};
template <>
struct Screen<LevelSelection1_GZ1> {
    static constexpr std::string_view key = "Unlocked1";
    static constexpr bool onlyHighestAnimates = false;
    // The field is spelled differently here, which is why tests go through unlocked() and not
    // through a member name.
    static int unlocked(const LevelSelection1_GZ1& s) { return s.UnlockedLevelss; }
};
template <>
struct Screen<LevelSelection2_GZ1> {
    static constexpr std::string_view key = "Unlocked2";
    static constexpr bool onlyHighestAnimates = false;
    static int unlocked(const LevelSelection2_GZ1& s) { return s.UnlockedLevels; }
};

// Base of the typed suite and of the two plain fixtures. It builds nothing by itself, so a test
// can fill the store before the screen reads it.
class LevelFixture : public menutest::MenuFixture {
protected:
    // A screen, inactive, with `buttons` level buttons (Button, looping Animation; children
    // Frame, Lock, Open) and as many highlights.
    template <class S>
    S& makeScreen(int buttons) {
        auto& object = panel("Screen", false);
        S& s = object.template addComponent<S>();
        for (int i = 0; i < buttons; ++i) {
            auto& level = panel("Level" + std::to_string(i), true, &object);
            level.addComponent<eng::Button>();
            auto& animation = level.addComponent<eng::Animation>();
            // With automatic play off, a running clip can only have been started by the screen,
            // which is what animates() relies on.
            animation.playAutomatically = false;
            animation.addClip("pulse", 1.0f, eng::WrapMode::Loop);
            animation.setDefaultClip("pulse");
            // The order matters: isOpen reads the lock as child 1 and the open mark as child 2.
            for (const char* child : {"Frame", "Lock", "Open"}) panel(child, true, &level);
            s.Levels.emplace_back(&level);
            s.LevelSelectors.emplace_back(&panel("Selector" + std::to_string(i), true, &object));
        }
        s.BackMain = &panel("BackMain", false);
        s.Start_button = &panel("Start", false).addComponent<eng::Button>();
        s.Obj_text = &text("Objective");
        return s;
    }
    template <class S>
    S& openScreen(int buttons) {
        // For tests that need no change between building and opening; the others call makeScreen
        // and activate the object themselves.
        S& s = makeScreen<S>(buttons);
        s.gameObject().setActive(true);
        return s;
    }

    static eng::GameObject& level(const std::vector<eng::Ref<eng::GameObject>>& levels, int i) {
        return *levels[static_cast<std::size_t>(i)];
    }
    // All three signs must agree: lock hidden, open mark shown, button usable. Child 0, the frame,
    // is not judged.
    static bool isOpen(const eng::GameObject& button) {
        const auto& kids = button.transform().children();
        return !kids[1]->gameObject().activeSelf() && kids[2]->gameObject().activeSelf() &&
               button.getComponent<eng::Button>()->interactable;
    }
    static bool animates(const eng::GameObject& button) { return button.getComponent<eng::Animation>()->isPlaying(); }
};

template <class S>
class EveryLevelScreen : public LevelFixture {};
using Screens = ::testing::Types<LevelSelection_GZ1, LevelSelection1_GZ1, LevelSelection2_GZ1>;
TYPED_TEST_SUITE(EveryLevelScreen, Screens);

TYPED_TEST(EveryLevelScreen, AnEmptyStoreOpensLevelZeroOnlyAndItsPickShowsTheStart) {
    // The fixture's members sit in a base that depends on TypeParam, hence this-> throughout and
    // the template keyword before an explicit type argument.
    auto& s = this->template openScreen<TypeParam>(4);
    EXPECT_TRUE(s.BackMain->activeSelf());
    EXPECT_TRUE(this->isOpen(this->level(s.Levels, 0)));
    EXPECT_TRUE(this->animates(this->level(s.Levels, 0)));
    // Without a stored key the progress counts as 0, so the levels from 1 upwards must be locked
    // and still.
    for (int i = 1; i < 4; ++i) {
        EXPECT_FALSE(this->isOpen(this->level(s.Levels, i))) << i;
        EXPECT_FALSE(this->animates(this->level(s.Levels, i))) << i;
    }
    s.SelectLevel(0);
    EXPECT_EQ(GlobalScripts::CurrLevelIndex, 0);
    EXPECT_EQ(s.Obj_text->text, "Aim for the Body");
    EXPECT_TRUE(s.Start_button->gameObject().activeSelf());
    EXPECT_TRUE(s.LevelSelectors[0]->activeSelf());
    EXPECT_FALSE(s.LevelSelectors[1]->activeSelf());
    s.SelectLevel(2);  // locked: no start
    EXPECT_FALSE(s.Start_button->gameObject().activeSelf());
    // Picks the open level again, because the start button has to be showing for the closing below
    // to prove that it hides it.
    s.SelectLevel(0);
    s.gameObject().setActive(false);
    EXPECT_FALSE(s.Start_button->gameObject().activeSelf());
}

TYPED_TEST(EveryLevelScreen, ProgressPastTheButtonsIsClampedInTheStoreButKeptOnTheScreen) {
    eng::Prefs::setInt(Screen<TypeParam>::key, 20);
    auto& s = this->template openScreen<TypeParam>(15);
    // Fifteen buttons end at index 14, so the stored 20 is cut to 14. The screen's own field keeps
    // the 20 it read, and all fifteen levels are open.
    EXPECT_EQ(eng::Prefs::getInt(Screen<TypeParam>::key), 14);
    EXPECT_EQ(Screen<TypeParam>::unlocked(s), 20);
    for (int i = 0; i < 15; ++i) EXPECT_TRUE(this->isOpen(this->level(s.Levels, i))) << i;
}

TYPED_TEST(EveryLevelScreen, OnlyTheFirstScreenAnimatesJustItsHighestOpenLevel) {
    eng::Prefs::setInt(Screen<TypeParam>::key, 3);
    auto& s = this->template openScreen<TypeParam>(6);
    for (int i = 0; i < 6; ++i) {
        // For progress 3 of six levels the first screen expects only level 3 to move, the others 0
        // to 3. Levels 4 and 5 are locked and still on all three.
        const bool expected = i == 3 || (i < 3 && !Screen<TypeParam>::onlyHighestAnimates);
        EXPECT_EQ(this->animates(this->level(s.Levels, i)), expected) << i;
        EXPECT_EQ(this->isOpen(this->level(s.Levels, i)), i <= 3) << i;
    }
}

TYPED_TEST(EveryLevelScreen, ObjectiveLinesFollowTheTableUpToFourteenAndStayAbove) {
    // Above the 25 buttons, so each pick below is an open level and no lock interferes with its
    // line.
    eng::Prefs::setInt(Screen<TypeParam>::key, 30);
    auto& s = this->template openScreen<TypeParam>(25);
    // The order of the last picks matters: level 3 writes its line, then level 20 lies past the
    // table and must leave that line standing. Level 12 has an empty entry, which clears the text.
    // Lines are compared letter for letter, including the blank at the end of level 1's.
    const struct {
        int level;
        const char* line;
    } picks[] = {{1, "Kill With Head Shot "},       {7, "Becarfull From Attack"},
                 {9, "Kill Wolf With a HEAD SHOT"}, {12, ""},
                 {3, "Hunt With a BRAIN SHOT"},     {20, "Hunt With a BRAIN SHOT"}};
    for (const auto& p : picks) {
        s.SelectLevel(p.level);
        EXPECT_EQ(s.Obj_text->text, p.line) << p.level;
        EXPECT_EQ(GlobalScripts::CurrLevelIndex, p.level);
    }
}

TYPED_TEST(EveryLevelScreen, APickOutsideTheHighlightsIsSkippedWithALineAndANegativeOneRefused) {
    auto& s = this->template openScreen<TypeParam>(3);
    s.SelectLevel(8);
    EXPECT_EQ(this->engine.log().count("LevelSelectors[8] lies outside its 3 entries"), 1u);
    // The missing highlight is only reported; the pick still becomes the current level. A negative
    // pick is refused earlier and leaves the 8 in place.
    EXPECT_EQ(GlobalScripts::CurrLevelIndex, 8);
    s.SelectLevel(-1);
    EXPECT_EQ(GlobalScripts::CurrLevelIndex, 8);
    EXPECT_TRUE(this->engine.log().contains("SelectLevel(-1) names no level"));
}

TYPED_TEST(EveryLevelScreen, AHighlightThatIsGoneIsReportedOncePerOpening) {
    eng::Prefs::setInt(Screen<TypeParam>::key, 5);
    auto& s = this->template makeScreen<TypeParam>(6);
    // Destroyed before opening, so the screen meets a dead reference in its first pass over the
    // highlights.
    this->engine.destroyImmediate(*s.LevelSelectors[2]);
    s.gameObject().setActive(true);
    EXPECT_EQ(this->engine.log().count("LevelSelectors[2] is missing"), 1u);
    // The gap at 2 must not end the work early: levels 3 to 5 come after it and have to be open as
    // well.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(this->isOpen(this->level(s.Levels, i))) << i;
}

TYPED_TEST(EveryLevelScreen, AScreenWithNoLevelButtonsLeavesTheProgressAlone) {
    // With no buttons the last index would be -1, and cutting the progress to it would lose the 9.
    eng::Prefs::setInt(Screen<TypeParam>::key, 9);
    this->template openScreen<TypeParam>(0);
    EXPECT_EQ(eng::Prefs::getInt(Screen<TypeParam>::key), 9);
    EXPECT_TRUE(this->engine.log().contains("Levels is empty"));
}

class FirstScreen : public LevelFixture {};

TEST_F(FirstScreen, OpeningSetsForestAndHidesTheScrollBarAndStartGoesThroughTheMainMenu) {
    // The level screen is given no reference to this menu, yet its start button has to reach it
    // and show the loading panel.
    auto& menu = engine.createObject("Menu Controller").addComponent<MainMenuScript_GZ1>();
    menu.loading = &panel("Loading", false);
    auto& s = makeScreen<LevelSelection_GZ1>(2);
    s.firstscrollbar = &panel("Scroll");
    // The flag is static and may hold any value from before; clearing it makes sure that the
    // opening sets it.
    Game_Controller_GZ1::Forest = false;
    s.gameObject().setActive(true);
    EXPECT_TRUE(Game_Controller_GZ1::Forest);
    EXPECT_FALSE(s.firstscrollbar->activeSelf());
    s.Environmen_Sel(false);
    EXPECT_FALSE(Game_Controller_GZ1::Forest);
    const int before = clicks();
    s.Start_Game();
    EXPECT_TRUE(menu.loading->activeSelf());
    EXPECT_EQ(clicks(), before + 2);  // the menu's and the screen's own
}

class SecondScreen : public LevelFixture {
protected:
    SecondScreen() {
        // These orders give the positions in the framed() results: forest, snow, desert for the
        // first list, easy and boss for the second.
        for (const char* name : {"Forest", "Snow", "Desert"}) s.borders.emplace_back(&panel(name));
        for (const char* name : {"Easy", "Boss"}) s.borders1.emplace_back(&panel(name));
        s.Start_button1 = &panel("Start1", false).addComponent<eng::Button>();
        s.modelSelectionStart = &panel("ModelStart", false).addComponent<eng::Button>();
        s.Alert1 = &panel("Alert1", false);
        s.Alert2 = &panel("Alert2", false);
        s.Alert3 = &panel("Alert3", false);
    }
    // Returns the whole list, so one comparison shows both that the right frame is on and that the
    // others are off.
    std::vector<bool> framed(const std::vector<eng::Ref<eng::GameObject>>& list) {
        std::vector<bool> out;
        for (const auto& o : list) out.push_back(o->activeSelf());
        return out;
    }
    // Built before the constructor body runs and left inactive, so each test can store its
    // progress first.
    LevelSelection1_GZ1& s = makeScreen<LevelSelection1_GZ1>(3);
};

TEST_F(SecondScreen, BelowSixSnowDesertAndBossShowTheirAlertForEightSecondsAndChangeNothing) {
    // The gate reads StoreKeys::Unlocked, and 5 is the highest value that still refuses snow,
    // desert and boss.
    eng::Prefs::setInt(StoreKeys::Unlocked, 5);
    s.gameObject().setActive(true);
    EXPECT_EQ(framed(s.borders), (std::vector<bool>{false, false, false}));
    s.Environmen_SelSnow();
    s.Desert_Selection();
    s.onBossButton();
    // The three alerts stand side by side; a later one does not close an earlier one.
    for (auto* alert : {&s.Alert1, &s.Alert2, &s.Alert3}) EXPECT_TRUE((*alert)->activeSelf());
    EXPECT_FALSE(Game_Controller_GZ1::Desert);
    EXPECT_FALSE(Game_Controller_GZ1::challenge);
    EXPECT_TRUE(Game_Controller_GZ1::easy);
    EXPECT_EQ(framed(s.borders), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(framed(s.borders1), (std::vector<bool>{false, false}));
    EXPECT_FALSE(s.Start_button1->gameObject().activeSelf());
    EXPECT_FALSE(s.modelSelectionStart->gameObject().activeSelf());
    // 7.9 seconds at a tenth of a second per frame; the two frames after it pass the eight.
    frames(79);
    EXPECT_TRUE(s.Alert1->activeSelf());
    frames(2);
    for (auto* alert : {&s.Alert1, &s.Alert2, &s.Alert3}) EXPECT_FALSE((*alert)->activeSelf());
}

TEST_F(SecondScreen, AtSixEveryChoiceIsTakenWithItsFrameAndFlags) {
    // The lowest value that lets the choices through, one above the refused case.
    eng::Prefs::setInt(StoreKeys::Unlocked, 6);
    s.gameObject().setActive(true);
    s.Environmen_SelSnow();
    EXPECT_EQ(framed(s.borders), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(s.Start_button1->gameObject().activeSelf());
    s.Desert_Selection();
    // Choosing desert takes the frame from snow, so at most one environment is framed at a time.
    EXPECT_EQ(framed(s.borders), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(Game_Controller_GZ1::Desert);
    s.onBossButton();
    EXPECT_EQ(framed(s.borders1), (std::vector<bool>{false, true}));
    EXPECT_TRUE(Game_Controller_GZ1::challenge);
    // Boss also clears the easy flag that opening had set, so the two difficulties do not stand
    // together after a press.
    EXPECT_FALSE(Game_Controller_GZ1::easy);
    EXPECT_TRUE(s.modelSelectionStart->gameObject().activeSelf());
    EXPECT_FALSE(s.Alert3->activeSelf());
}

TEST_F(SecondScreen, BossThenEasyEndsEasyAndReopeningAfterBossKeepsTheChallenge) {
    eng::Prefs::setInt(StoreKeys::Unlocked, 6);
    s.gameObject().setActive(true);
    s.onBossButton();
    s.onEasyButton();
    EXPECT_FALSE(Game_Controller_GZ1::challenge);
    EXPECT_TRUE(Game_Controller_GZ1::easy);
    EXPECT_EQ(framed(s.borders1), (std::vector<bool>{true, false}));
    s.onBossButton();
    // Closing and reopening keeps the statics but clears the frames, so both flags end up true
    // while neither difficulty is framed.
    s.gameObject().setActive(false);
    s.gameObject().setActive(true);
    EXPECT_TRUE(Game_Controller_GZ1::challenge);
    EXPECT_TRUE(Game_Controller_GZ1::easy);  // opening sets easy, not the challenge
    EXPECT_EQ(framed(s.borders1), (std::vector<bool>{false, false}));
}

TEST_F(SecondScreen, BackHidesTheMissionListsAndShowsTheModes) {
    s.Mission1Levels = &panel("M1");
    s.Mission2Levels = &panel("M2");
    s.Mission3Levels = &panel("M3");
    s.Modescrollview = &panel("Modes", false);
    // The screen is still inactive here: the back handler only switches the objects it was given
    // and needs no opening.
    s.OnBackButton();
    EXPECT_FALSE(s.Mission1Levels->activeSelf());
    EXPECT_FALSE(s.Mission2Levels->activeSelf());
    EXPECT_FALSE(s.Mission3Levels->activeSelf());
    EXPECT_TRUE(s.Modescrollview->activeSelf());
}

}  // namespace
