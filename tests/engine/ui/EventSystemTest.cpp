/*
 * Sends points at a canvas with two overlapping buttons and checks which element takes the hit and
 * which button, if any, is pressed. These are separate questions: an element on top can take the
 * hit and press nothing, which shields whatever lies below. The fixture counts presses through
 * listeners, and HitTest reuses it to run a table of arrangements against one point in the
 * overlap. The remaining tests cover draw order, a button destroyed by its own click, and a
 * selection whose object goes away.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

// Two overlapping buttons: "Under" drawn first, "Over" (a later sibling) on top of its right
// half. Both only count their presses.
class EventSystemTest : public uitest::UiFixture {
public:
    using UiFixture::button;

    // Both counters listen on behalf of hud, so they work however a test changes the buttons. The
    // class members are public because the lambdas in the hit table use them from outside.
    EventSystemTest() {
        under.clicked.add(hud, [this] { ++underPresses; });
        over.clicked.add(hud, [this] { ++overPresses; });
    }
    eng::Button* pressAt(float x, float y) { return events.pressAt(x, y); }
    // A full-screen element drawn above both buttons.
    eng::GameObject& cover(const std::string& name) { return element(name, {0, 0}, {800, 600}, &canvas); }

    eng::EventSystem& events = engine.service<eng::EventSystem>();
    eng::GameObject& canvas = element("Canvas", {0, 0}, {800, 600});
    // Under spans x 100 to 300 and Over 200 to 400, both at y 100 to 200, so they share x 200 to
    // 300. Over must be created after Under to be the later sibling.
    eng::Button& under = button("Under", {100, 100}, {200, 100}, &canvas);
    eng::Button& over = button("Over", {200, 100}, {200, 100}, &canvas);
    int underPresses = 0;
    int overPresses = 0;
};

TEST_F(EventSystemTest, TheTopmostButtonUnderThePointTakesThePress) {
    EXPECT_EQ(pressAt(150, 150), &under);  // only Under is there
    EXPECT_EQ(pressAt(250, 150), &over);   // both: the later one is on top
    // Past Under's right edge at 300 and one unit inside Over's upper limit of 200.
    EXPECT_EQ(pressAt(350, 199), &over);
    EXPECT_EQ(pressAt(50, 150), nullptr);  // nothing there
    EXPECT_EQ(underPresses, 1);
    EXPECT_EQ(overPresses, 2);
    // The last press hit nothing, and it left the earlier selection in place.
    EXPECT_EQ(events.currentSelected(), &over.gameObject());
}

TEST_F(EventSystemTest, DrawOrderFollowsTheHierarchyNotCreation) {
    // Made last, but as a child of Under it is drawn between Under and Over.
    auto& child = button("UnderChild", {50, 0}, {100, 100}, &under.gameObject());  // at (150, 100)
    // The child spans x 150 to 250. At 175 it lies over its parent alone; at 225 Over is there too
    // and wins, because it comes after Under and everything inside Under.
    EXPECT_EQ(events.hitTest({175, 150}), &child);
    EXPECT_EQ(events.hitTest({225, 150}), &over);
}

// What lies on top at (250, 150), where Over covers Under, and who gets the press.
enum class Pressed { Over, Under, Cover, Nobody };
// One arrangement of the scene, with the element expected to take the hit and the button expected
// to be pressed. They differ when something shields without being pressed.
struct HitCase {
    const char* what;
    std::function<void(EventSystemTest&)> arrange;
    Pressed pressed;
    const char* topmost;  // the element that takes the hit; "" for none
};

// The rows separate two kinds of switch. Inactive, disabled or set not to catch hits means the
// point falls through to what is below; not interactable means the element still takes the hit and
// the press is lost.
const HitCase kHitCases[] = {
    {"nothing in the way", [](EventSystemTest&) {}, Pressed::Over, "Over"},
    {"the top button inactive", [](EventSystemTest& t) { t.over.gameObject().setActive(false); }, Pressed::Under,
     "Under"},
    {"the top button disabled", [](EventSystemTest& t) { t.over.setEnabled(false); }, Pressed::Under, "Under"},
    {"the top button not interactable still shields", [](EventSystemTest& t) { t.over.interactable = false; },
     Pressed::Nobody, "Over"},
    {"a group forbidding input still shields",
     [](EventSystemTest& t) { t.over.gameObject().addComponent<eng::CanvasGroup>().interactable = false; },
     Pressed::Nobody, "Over"},
    {"a covering button takes it", [](EventSystemTest& t) { t.cover("Cover").addComponent<eng::Button>(); },
     Pressed::Cover, "Cover"},
    {"a covering button in a group that lets hits through (a screen fading in)",
     [](EventSystemTest& t) {
         auto& fading = t.cover("Fading");
         fading.addComponent<eng::CanvasGroup>().blocksRaycasts = false;
         // The button itself is ordinary; the group sits on its parent, so letting hits through
         // has to reach down to the children.
         t.button("Cover", {0, 0}, {800, 600}, &fading);
     },
     Pressed::Over, "Over"},
    {"a full-screen panel image shields the menu",
     [](EventSystemTest& t) { t.cover("Dialog").addComponent<eng::Image>(); }, Pressed::Nobody, "Dialog"},
    {"a panel image that does not catch hits",
     [](EventSystemTest& t) { t.cover("Dialog").addComponent<eng::Image>().raycastTarget = false; }, Pressed::Over,
     "Over"},
    {"a disabled panel image",
     [](EventSystemTest& t) { t.cover("Dialog").addComponent<eng::Image>().setEnabled(false); }, Pressed::Over, "Over"},
    {"an inactive panel image",
     [](EventSystemTest& t) {
         auto& dialog = t.cover("Dialog");
         dialog.addComponent<eng::Image>();
         dialog.setActive(false);
     },
     Pressed::Over, "Over"},
    {"a panel image in a group that lets hits through",
     [](EventSystemTest& t) {
         auto& dialog = t.cover("Dialog");
         dialog.addComponent<eng::Image>();
         // Here the group sits on the same object as the image and lets hits through that image
         // too.
         dialog.addComponent<eng::CanvasGroup>().blocksRaycasts = false;
     },
     Pressed::Over, "Over"},
    {"a label lets hits through", [](EventSystemTest& t) { t.cover("Label").addComponent<eng::Text>(); }, Pressed::Over,
     "Over"},
    {"a label that catches hits",
     [](EventSystemTest& t) { t.cover("Label").addComponent<eng::Text>().raycastTarget = true; }, Pressed::Nobody,
     "Label"},
    {"a slider over the button", [](EventSystemTest& t) { t.cover("Zoom").addComponent<eng::Slider>(); },
     Pressed::Nobody, "Zoom"},
    {"a slider that does not catch hits",
     [](EventSystemTest& t) { t.cover("Zoom").addComponent<eng::Slider>().raycastTarget = false; }, Pressed::Over,
     "Over"},
    {"an image on the button itself", [](EventSystemTest& t) { t.over.gameObject().addComponent<eng::Image>(); },
     Pressed::Over, "Over"},
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of HitCase; otherwise a failure would show raw bytes.
void PrintTo(const HitCase& c, std::ostream* out) { *out << c.what; }

class HitTest : public EventSystemTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, TheTopmostElementTakesTheHitAndOnlyAButtonPresses) {
    SCOPED_TRACE(GetParam().what);
    EventSystemTest& scene = *this;
    GetParam().arrange(scene);
    const eng::GameObject* top = scene.events.elementAt({250, 150});
    // A null element becomes an empty name, which is how the table writes that nothing was hit.
    EXPECT_EQ(top ? top->name() : std::string(), GetParam().topmost);
    eng::Button* pressed = scene.pressAt(250, 150);
    // The covering button is made inside arrange and has no member in the fixture, so it is
    // fetched from the element that was hit.
    const auto* coverButton = top ? top->getComponent<eng::Button>() : nullptr;
    switch (GetParam().pressed) {
        case Pressed::Over: EXPECT_EQ(pressed, &scene.over); break;
        case Pressed::Under: EXPECT_EQ(pressed, &scene.under); break;
        case Pressed::Cover: EXPECT_EQ(pressed, coverButton); break;
        case Pressed::Nobody: EXPECT_EQ(pressed, nullptr); break;
    }
    // The returned pointer alone would not show that the click was delivered, so the listeners'
    // counts are compared as well.
    EXPECT_EQ(scene.overPresses, GetParam().pressed == Pressed::Over ? 1 : 0);
    EXPECT_EQ(scene.underPresses, GetParam().pressed == Pressed::Under ? 1 : 0);
}

// GoogleTest allows no spaces in these names, so the index is used, as in case0; the readable
// description comes from the trace.
INSTANTIATE_TEST_SUITE_P(EventSystem, HitTest, ::testing::ValuesIn(kHitCases),
                         [](const ::testing::TestParamInfo<HitCase>& param) {
                             return "case" + std::to_string(param.index);
                         });

TEST_F(EventSystemTest, AButtonRemovedByItsOwnClickIsNotHandedBack) {
    // Added after the fixture's counter on the same button, so the press is counted and the button
    // then destroyed. pressAt must return null here instead of a pointer to a dead component.
    over.clicked.add(hud, [this] { engine.destroyImmediate(over.gameObject()); });
    EXPECT_EQ(pressAt(250, 150), nullptr);
    EXPECT_EQ(overPresses, 1);
}

TEST_F(EventSystemTest, SelectionIsAHandleThatEmptiesWithItsObject) {
    events.setSelected(&under.gameObject());
    EXPECT_EQ(events.currentSelected(), &under.gameObject());
    engine.destroy(under.gameObject());
    // destroy() is followed by a frame so that the removal has happened before the selection is
    // read.
    engine.tick(1.0 / 60);
    EXPECT_EQ(events.currentSelected(), nullptr);
}

}  // namespace
