/*
 * Checks how the saved count of unlocked missions opens buttons, and what pressing a button does.
 * The fixture builds the screen inactive, so a test can write the save first; activating the
 * screen is what makes the selection read it and set the locks. A press then travels from the
 * event system through the button's binding to SelectMission, which stores the number in the game
 * manager, places the frame and shows the start button.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "MissionScene.h"
#include "engine/ui/EventSystem.h"
#include "game/mission/MMissionSelection.h"
#include "game/state/StoreKeys.h"

namespace missiontest {
namespace {

// Four mission buttons, each with a lock, a selector frame and a start button, under a canvas.
class MissionList : public MissionStatics {
protected:
    // With anchors and pivot at the lower left corner, button i covers x from 100 + 150i to 220 +
    // 150i and y from 200 to 280. The presses in the tests below rely on these numbers.
    MissionList() {
        engine.service<eng::EventSystem>().setScreenSize({800.0f, 600.0f});
        screen.setActive(false);
        selection = &screen.addComponent<MMissionSelection>();
        for (int i = 0; i < 4; ++i) {
            auto& button = engine.createObject("Mission" + std::to_string(i), &screen);
            auto& rect = button.addComponent<eng::RectTransform>();
            rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 0.0f};
            rect.anchoredPosition = {100.0f + 150.0f * static_cast<float>(i), 200.0f};
            rect.sizeDelta = {120.0f, 80.0f};
            auto& b = button.addComponent<eng::Button>();
            // Buttons start closed and locks start shown, so an open button in a test can be put
            // down to the selection.
            b.interactable = false;
            b.bind(screen, "SelectMission", i);
            selection->missionsButtons.emplace_back(&b);
            selection->locks.emplace_back(&engine.createObject("Lock", &button));
        }
        auto& frame = engine.createObject("Selector", &screen);
        frame.addComponent<eng::RectTransform>();
        frame.setActive(false);
        selection->selector = frame.getComponent<eng::RectTransform>();
        selection->startButton = &engine.createObject("Start", &screen);
        selection->startButton->setActive(false);
    }
    bool locked(int i) const { return selection->locks[static_cast<std::size_t>(i)]->activeSelf(); }
    bool clickable(int i) const { return selection->missionsButtons[static_cast<std::size_t>(i)]->interactable; }

    // Initialised ahead of the constructor body, which already hangs the buttons, frame and start
    // button under it.
    eng::GameObject& screen = engine.createObject("MissionSelection");
    MMissionSelection* selection = nullptr;
};

TEST_F(MissionList, LocksFollowTheUnlockedMissionsAndNeverReachPastTheLists) {
    struct Case {
        std::optional<int> stored;
        int openUpTo;
    };
    // The stored number is the index of the last open mission. 100 and INT_MAX are held to 3, the
    // last index; negative numbers and a missing save both open mission 0 alone.
    const Case cases[] = {{std::nullopt, 0}, {0, 0}, {2, 2}, {3, 3}, {100, 3}, {INT_MAX, 3}, {-1, 0}, {INT_MIN, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or(-999));
        // The cases share one screen, so what the previous case opened has to be closed again
        // first.
        for (int i = 0; i < 4; ++i) {
            selection->locks[static_cast<std::size_t>(i)]->setActive(true);
            selection->missionsButtons[static_cast<std::size_t>(i)]->interactable = false;
        }
        // A new store per case keeps the missing-save case free of the number an earlier case
        // wrote. It must be in place before the screen is activated.
        eng::KeyValueStore fresh;
        eng::Prefs::Scope freshScope(fresh);
        if (c.stored) eng::Prefs::setInt(StoreKeys::UnlockedMissions, *c.stored);
        engine.log().clear();
        screen.setActive(true);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(locked(i), i > c.openUpTo) << "mission " << i;
            EXPECT_EQ(clickable(i), i <= c.openUpTo) << "mission " << i;
        }
        // The second line carries the number as stored, before it is held to the list: a save of
        // 100 logs Unlock100 although 3 is the last mission opened.
        const std::vector<std::string> head{"On Enabled Called", "Unlock" + std::to_string(c.stored.value_or(0))};
        const auto& lines = engine.log().lines();
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 2), head);
        // A damaged save is named; a sound one logs nothing more.
        EXPECT_EQ(lines.size(), c.stored.value_or(0) < 0 ? 3u : 2u);
        // Hiding the screen makes the next activation a real change, so the selection reads the
        // save again.
        screen.setActive(false);
    }
}

TEST_F(MissionList, PickingAMissionFitsTheFrameOverItsButtonAndShowsStart) {
    eng::Prefs::setInt(StoreKeys::UnlockedMissions, 3);
    screen.setActive(true);
    auto& events = engine.service<eng::EventSystem>();
    // Mission2 covers x 400 to 520, so 420 falls inside it.
    eng::Button* pressed = events.pressAt(420.0f, 240.0f);  // inside Mission2
    ASSERT_EQ(pressed, selection->missionsButtons[2].get());

    EXPECT_EQ(MGameManager::Instance().MissionNumber, 2);
    EXPECT_TRUE(selection->startButton->activeSelf());
    eng::RectTransform& frame = *selection->selector;
    EXPECT_TRUE(frame.gameObject().activeSelf());
    // The frame is moved under the pressed button, and the rectangles are then compared on screen,
    // where both share the same coordinates.
    EXPECT_EQ(frame.transform().parent(), &pressed->transform());
    const eng::ScreenRect covered = frame.screenRect(events.screenSize());
    const eng::ScreenRect button = pressed->getComponent<eng::RectTransform>()->screenRect(events.screenSize());
    EXPECT_EQ(covered.min, button.min);
    EXPECT_EQ(covered.max, button.max);
}

TEST_F(MissionList, ALockedMissionCannotBePicked) {
    screen.setActive(true);
    // x 270 lies within Mission1, 250 to 370; with no save that button stays closed and the press
    // finds nothing.
    EXPECT_EQ(engine.service<eng::EventSystem>().pressAt(270.0f, 240.0f), nullptr);  // Mission1
    EXPECT_EQ(MGameManager::Instance().MissionNumber, 0);
    EXPECT_FALSE(selection->startButton->activeSelf());
}

TEST_F(MissionList, WithoutASelectedButtonTheFrameStaysButTheChoiceIsTaken) {
    screen.setActive(true);
    // Called directly, without a press, so the event system has no selected button to give the
    // frame a place.
    selection->SelectMission(1);
    EXPECT_EQ(MGameManager::Instance().MissionNumber, 1);
    EXPECT_TRUE(selection->startButton->activeSelf());
    EXPECT_EQ(selection->selector->transform().parent(), &screen.transform());
    EXPECT_EQ(engine.log().count("no button is selected"), 1u);
}

}  // namespace
}  // namespace missiontest
