#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"

namespace {

// Two overlapping buttons: "Under" drawn first, "Over" (a later sibling) on top of its right
// half. Both only count their presses.
class EventSystemTest : public uitest::UiFixture {
protected:
    EventSystemTest() {
        under.clicked.add([this] { ++underPresses; });
        over.clicked.add([this] { ++overPresses; });
    }
    eng::Button* pressAt(float x, float y) { return events.pressAt(x, y); }

    eng::EventSystem& events = engine.service<eng::EventSystem>();
    eng::GameObject& canvas = element("Canvas", {0, 0}, {800, 600});
    eng::Button& under = button("Under", {100, 100}, {200, 100}, &canvas);
    eng::Button& over = button("Over", {200, 100}, {200, 100}, &canvas);
    int underPresses = 0;
    int overPresses = 0;
};

TEST_F(EventSystemTest, TheTopmostButtonUnderThePointTakesThePress) {
    EXPECT_EQ(pressAt(150, 150), &under);  // only Under is there
    EXPECT_EQ(pressAt(250, 150), &over);   // both: the later one is on top
    EXPECT_EQ(pressAt(350, 199), &over);
    EXPECT_EQ(pressAt(50, 150), nullptr);  // nothing there
    EXPECT_EQ(underPresses, 1);
    EXPECT_EQ(overPresses, 2);
    EXPECT_EQ(events.currentSelected(), &over.gameObject());
}

TEST_F(EventSystemTest, DrawOrderFollowsTheHierarchyNotCreation) {
    // Made last, but as a child of Under it is drawn between Under and Over.
    auto& child = button("UnderChild", {50, 0}, {100, 100}, &under.gameObject());  // at (150, 100)
    EXPECT_EQ(events.hitTest({175, 150}), &child);
    EXPECT_EQ(events.hitTest({225, 150}), &over);
}

TEST_F(EventSystemTest, InactiveOrDisabledButtonsAreNotHit) {
    over.gameObject().setActive(false);
    EXPECT_EQ(pressAt(250, 150), &under);
    over.gameObject().setActive(true);
    over.setEnabled(false);
    EXPECT_EQ(pressAt(250, 150), &under);
}

TEST_F(EventSystemTest, AGroupThatLetsHitsThroughRevealsWhatIsBeneath) {
    // The incoming screen of a cross-fade: on top, but not catching input yet.
    auto& fading = element("Fading", {0, 0}, {800, 600}, &canvas);
    auto& group = fading.addComponent<eng::CanvasGroup>();
    auto& cover = button("Cover", {0, 0}, {800, 600}, &fading);
    group.blocksRaycasts = false;
    EXPECT_EQ(pressAt(250, 150), &over);
    group.blocksRaycasts = true;
    EXPECT_EQ(events.hitTest({250, 150}), &cover);
}

TEST_F(EventSystemTest, AButtonThatCannotPressStillShieldsWhatIsBeneath) {
    over.interactable = false;
    EXPECT_EQ(events.hitTest({250, 150}), &over);
    EXPECT_EQ(pressAt(250, 150), nullptr);
    auto& group = over.gameObject().addComponent<eng::CanvasGroup>();
    over.interactable = true;
    group.interactable = false;
    EXPECT_EQ(pressAt(250, 150), nullptr);
    EXPECT_EQ(overPresses + underPresses, 0);
}

TEST_F(EventSystemTest, AButtonRemovedByItsOwnClickIsNotHandedBack) {
    over.clicked.add([this] { engine.destroyImmediate(over.gameObject()); });
    EXPECT_EQ(pressAt(250, 150), nullptr);
    EXPECT_EQ(overPresses, 1);
}

TEST_F(EventSystemTest, SelectionIsAHandleThatEmptiesWithItsObject) {
    events.setSelected(&under.gameObject());
    EXPECT_EQ(events.currentSelected(), &under.gameObject());
    engine.destroy(under.gameObject());
    engine.tick(1.0 / 60);
    EXPECT_EQ(events.currentSelected(), nullptr);
}

}  // namespace
