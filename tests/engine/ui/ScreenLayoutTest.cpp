/*
 * Builds small object trees in code, lays them out and checks the resulting DrawList: where items
 * land, in what order, with what alpha, and which of them a press reaches. Layout reads the scene
 * as it stands at the call, so a test that changes an object afterwards must lay out again before
 * it reads the list. The pointers and indices a test uses come from that list, and object identity
 * ties an item back to the element that produced it. Faulty input is checked through the engine's
 * log as well as through the list.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "LayoutFixture.h"
#include "engine/ui/Slider.h"

namespace {

class ScreenLayoutTest : public uitest::LayoutFixture {};

struct ScaleCase {
    glm::vec2 screen;
    float scale;
};

TEST_F(ScreenLayoutTest, ACanvasRootScalesItsTreeByWidthAndHeightEqually) {
    // The scale is the geometric mean of the width and height ratios to the reference. For 2560 x
    // 1080 against 1280 x 720 the ratios are 2 and 1.5, giving sqrt(3), about 1.73; for 1024 x 768
    // they are 0.8 and 1.067, giving about 0.92.
    const ScaleCase cases[] = {{{1280, 720}, 1.0f},
                               {{1920, 1080}, 1.5f},
                               {{3840, 2160}, 3.0f},
                               {{2560, 1080}, std::sqrt(2.0f * 1.5f)},          // 21:9
                               {{1024, 768}, std::sqrt(0.8f * 768 / 720.0f)}};  // 4:3
    for (const auto& c : cases) EXPECT_NEAR(eng::canvasScale(c.screen, {1280, 720}), c.scale, 1e-5f);
    EXPECT_FLOAT_EQ(eng::canvasScale({1920, 1080}, {0, 0}), 1.0f);  // no reference: screen pixels

    auto& canvas = engine.createObject("Canvas");
    auto& root = canvas.addComponent<eng::RectTransform>();
    root.stretchToParent();
    root.referenceResolution = {1280, 720};
    auto& pause = panel("Pause", {0, 0}, {100, 50}, uitest::kNavy, &canvas);
    auto& r = *pause.getComponent<eng::RectTransform>();
    // Anchors and pivot at {1, 1} tie the panel's upper right corner to that of the canvas, and
    // the offset below is in reference units. On a 1920 x 1080 screen the scale is 1.5, so the
    // right edge lies at 1920 - 15 = 1905 and the width is 150.
    r.anchorMin = r.anchorMax = r.pivot = {1, 1};
    r.anchoredPosition = {-10, -10};
    label(pause, "II", uitest::kWhite, 20);
    for (const glm::vec2 screen : {glm::vec2(1280, 720), glm::vec2(1920, 1080), glm::vec2(2560, 1080)}) {
        SCOPED_TRACE(screen.x);
        const float s = eng::canvasScale(screen, {1280, 720});
        const eng::DrawList list = layout(screen);
        const eng::DrawItem* item = list.find(pause, eng::DrawKind::Panel);
        ASSERT_NE(item, nullptr);
        // The corner widget keeps its corner, grown by the scale; the event system agrees.
        EXPECT_NEAR(item->rect.max.x, screen.x - 10 * s, 1e-3f);
        EXPECT_NEAR(item->rect.max.y, screen.y - 10 * s, 1e-3f);
        EXPECT_NEAR(item->rect.size().x, 100 * s, 1e-3f);
        // Compared exactly, without a tolerance: the rectangle asked of the component and the one
        // in the draw list have to be the same, or presses and pictures would drift apart.
        EXPECT_EQ(r.screenRect(screen).min, item->rect.min);
        // The label is drawn after the panel that holds it, which makes it the last item. Its font
        // grows with the same scale: 20 becomes 30 at 1.5.
        const eng::DrawItem& text = list.items.back();
        EXPECT_NEAR(text.fontPx, 20 * s, 1e-3f);
    }
}

TEST_F(ScreenLayoutTest, TheListIsInDrawOrderWithInheritedAlphaAndOnlyWhatShows) {
    auto& menu = panel("Menu", {0, 0}, {1280, 720}, {0, 0, 0, 0.8f});
    menu.addComponent<eng::CanvasGroup>().alpha = 0.5f;
    auto& hunt = labelledButton("Hunt", {100, 100}, {200, 80}, "HUNT", &menu);
    auto& hidden = labelledButton("Hidden", {400, 100}, {200, 80}, "HIDDEN", &menu);
    // Three ways of not showing follow: an inactive object takes its label out with it, a disabled
    // Image drops only that picture, and a Text without words yields no item.
    hidden.setActive(false);
    auto& off = panel("Off", {0, 0}, {10, 10}, uitest::kWhite, &menu);
    off.getComponent<eng::Image>()->setEnabled(false);
    auto& floating = engine.createObject("Clock", &menu);
    floating.addComponent<eng::Text>().text = "12:00";  // no rectangle: drawn nowhere
    auto& empty = element("Empty", {0, 0}, {50, 50}, &menu);
    empty.addComponent<eng::Text>();  // no words: nothing to draw

    const eng::DrawList list = layout();
    // The three are Menu's panel, Hunt's panel and Hunt's label. This has to be an ASSERT because
    // the lines below index into the list.
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_EQ(list.items[0].object, &menu);
    EXPECT_FLOAT_EQ(list.items[0].color.a, 0.4f);  // 0.8 times the group's 0.5
    EXPECT_EQ(list.items[1].object, &hunt);
    EXPECT_FLOAT_EQ(list.items[1].color.a, 0.5f);
    EXPECT_EQ(list.items[2].kind, eng::DrawKind::Text);
    EXPECT_EQ(list.items[2].text.lines.at(0).runs.at(0).text, "HUNT");
    // A text item carries the group's alpha in a field of its own, where a panel has it multiplied
    // into its colour.
    EXPECT_FLOAT_EQ(list.items[2].groupAlpha, 0.5f);
    // An object that has something to draw but no rectangle is reported here and gets no item.
    ASSERT_EQ(list.unplaced.size(), 1u);
    EXPECT_EQ(list.unplaced[0], &floating);
    EXPECT_TRUE(list.shows(menu));
    EXPECT_FALSE(list.shows(hidden));
}

TEST_F(ScreenLayoutTest, BadInputLaysOutEmptyAndIsLoggedOnce) {
    auto& parent = panel("Panel", {100, 100}, {400, 200}, uitest::kNavy);
    auto& negative = panel("Negative", {0, 0}, {-40, 30}, uitest::kWhite, &parent);
    auto& child = panel("Child", {0, 0}, {10, 10}, uitest::kWhite, &negative);
    auto& nan = panel("Nan", {0, 0}, {NAN, 30}, uitest::kWhite, &parent);
    auto& tagged = element("Tagged", {0, 0}, {300, 60}, &parent);
    tagged.addComponent<eng::Text>().text = "<i>LEVEL</i> 3";
    auto& role = panel("Odd", {0, 0}, {10, 10}, uitest::kWhite);
    role.getComponent<eng::Image>()->role = "sparkle";

    auto& service = engine.service<eng::ScreenLayout>();
    // The second round lays out the same faults again, so the counts of 1 below show that a
    // repeated fault is not logged every frame.
    for (int i = 0; i < 2; ++i) {
        const eng::DrawList list = service.build({1280, 720}, 1.0f);
        const eng::DrawItem* neg = list.find(negative, eng::DrawKind::Panel);
        ASSERT_NE(neg, nullptr);
        EXPECT_EQ(neg->rect.size(), glm::vec2(0.0f));
        // Panel's centre is 100 + 400 / 2 = 300 across and 100 + 200 / 2 = 200 up. The element's
        // own position {0, 0} would have put it at Panel's corner, 100,100.
        EXPECT_EQ(neg->rect.min, glm::vec2(300, 200));  // at its parent's centre
        EXPECT_LE(list.find(child, eng::DrawKind::Panel)->rect.size().x, 10.0f);
        EXPECT_EQ(list.find(nan, eng::DrawKind::Panel)->rect.size(), glm::vec2(0.0f));
        EXPECT_EQ(list.find(tagged, eng::DrawKind::Text)->text.lines.at(0).runs.at(0).text, "<i>LEVEL</i> 3");
        EXPECT_EQ(list.find(role, eng::DrawKind::Panel)->kind, eng::DrawKind::Panel);
    }
    auto count = [&](const std::string& s) { return engine.log().count(s); };
    EXPECT_EQ(count("'Panel/Negative' has a RectTransform of size -40 x 30: laid out as an empty rectangle"), 1u);
    EXPECT_EQ(count("'Panel/Nan' has a RectTransform with a number that is not finite"), 1u);
    EXPECT_EQ(count("'Panel/Tagged' text has an unknown tag <i>: shown as plain text"), 1u);
    EXPECT_EQ(count("'Odd' has an image of unknown role \"sparkle\""), 1u);
}

TEST_F(ScreenLayoutTest, APressReachesTheTopmostItemThatCatchesIt) {
    auto& back = labelledButton("Back", {100, 100}, {200, 100}, "BACK");
    // Sheet spans 250 to 550 across and Back 100 to 300, so a press at x 280 is over both and one
    // at x 150 over Back alone.
    auto& sheet = panel("Sheet", {250, 50}, {300, 300}, uitest::kNavy);  // over Back's right half
    // Glass comes after Back and Sheet and covers the whole screen, so it would take their presses
    // if it were a raycast target.
    auto& glass = panel("Glass", {0, 0}, {1280, 720}, {0, 0, 0, 0});
    glass.getComponent<eng::Image>()->raycastTarget = false;  // lets presses through
    auto& through = labelledButton("Through", {600, 100}, {200, 100}, "THROUGH");
    auto& group = through.addComponent<eng::CanvasGroup>();
    group.blocksRaycasts = false;
    auto& slider = element("Volume", {900, 100}, {200, 40});
    slider.addComponent<eng::Slider>();

    eng::DrawList list = layout();
    // The lambda holds the list by reference, so after each new layout below it answers from the
    // new list.
    auto at = [&](glm::vec2 p) { return list.interactableAt(p) ? list.interactableAt(p)->object : nullptr; };
    EXPECT_EQ(at({150, 150}), &back);    // the label on it lets the press through to the button
    EXPECT_EQ(at({280, 150}), nullptr);  // the sheet above shields it
    // hitAt gives the item that catches the press even when nothing on it can be pressed;
    // interactableAt is null for the same point.
    EXPECT_EQ(list.items[list.hitAt({280, 150})].object, &sheet);
    EXPECT_EQ(at({650, 150}), nullptr);  // its group lets hits pass
    EXPECT_EQ(at({950, 120}), &slider);
    EXPECT_EQ(at({-5, 150}), nullptr);  // outside the window
    // topmostAt goes by what is seen: it finds Back's label, although the press there goes to the
    // button, and passes over the transparent Glass.
    EXPECT_EQ(list.items[list.topmostAt({150, 150})].kind, eng::DrawKind::Text);

    // A modal panel stops presses everywhere beneath it, inside its panel or not.
    auto& dialog = panel("Dialog", {500, 300}, {300, 200}, uitest::kNavy);
    dialog.addComponent<eng::CanvasGroup>().modal = true;
    auto& ok = labelledButton("Ok", {50, 20}, {200, 60}, "OK", &dialog);  // 550,320 on screen
    list = layout();
    EXPECT_EQ(at({150, 150}), nullptr);
    // The point lies far outside Dialog's own 500 to 800 by 300 to 500, yet the modal group makes
    // Dialog the item that is hit.
    EXPECT_EQ(list.items[list.hitAt({150, 150})].object, &dialog);
    EXPECT_EQ(at({600, 350}), &ok);
    dialog.getComponent<eng::CanvasGroup>()->alpha = 0.0f;  // faded out: no longer modal
    list = layout();
    EXPECT_EQ(at({150, 150}), &back);
}

TEST_F(ScreenLayoutTest, PicturesByRoleNeedNoRectangle) {
    auto& aim = engine.createObject("Aim");
    aim.addComponent<eng::Image>().role = "crosshair";
    auto& scope = engine.createObject("Scope");
    scope.addComponent<eng::Image>().role = "scope";
    auto& blood = engine.createObject("Blood");
    blood.addComponent<eng::Image>().role = "bloodFlash";
    engine.createObject("Plain").addComponent<eng::Image>();  // a plain picture needs one

    const eng::DrawList list = layout();
    // Plain has neither a role nor a rectangle and adds no item, which leaves three.
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_EQ(list.items[0].kind, eng::DrawKind::Crosshair);
    EXPECT_EQ(list.items[0].rect.center(), glm::vec2(640, 360));
    EXPECT_EQ(list.items[1].kind, eng::DrawKind::Scope);
    // A square as high as the screen, centred: (1280 - 720) / 2 = 280 on the left and 280 + 720 =
    // 1000 on the right.
    EXPECT_EQ(list.items[1].rect.min, glm::vec2(280, 0));  // the screen's height across
    EXPECT_EQ(list.items[1].rect.max, glm::vec2(1000, 720));
    EXPECT_EQ(list.items[2].kind, eng::DrawKind::BloodFlash);
    EXPECT_EQ(list.items[2].rect.size(), glm::vec2(1280, 720));
}

// The pass skips scene roots with nothing to draw anywhere below them; what comes into such a
// tree later (a component attached, a drawn object moved under it) is laid out on the next pass.
TEST_F(ScreenLayoutTest, AWorldTreeThatGainsSomethingToDrawIsLaidOutAgain) {
    auto& world = engine.createObject("World");
    auto& tree = engine.createObject("Tree");
    tree.transform().setParent(&world.transform());
    // This pass has to run while the tree is still empty; otherwise the component added next would
    // meet a tree that had never been skipped.
    EXPECT_TRUE(layout().items.empty());

    tree.addComponent<eng::Image>().role = "crosshair";
    eng::DrawList list = layout();
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].object, &tree);

    auto& rock = engine.createObject("Rock");
    auto& blood = engine.createObject("Blood");
    blood.addComponent<eng::Image>().role = "bloodFlash";
    // Rock is an empty root during this pass, while Blood is drawn as a root of its own.
    EXPECT_EQ(layout().items.size(), 2u);
    blood.transform().setParent(&rock.transform());
    list = layout();
    // If Rock were still skipped, Blood would vanish along with its old place as a root and only
    // the crosshair would remain.
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[1].object, &blood);
}

}  // namespace
