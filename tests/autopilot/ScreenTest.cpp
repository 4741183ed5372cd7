// What the autopilot reads and taps comes from the screen layout's list: a text only while it
// is drawn legibly, a widget only where a press at its middle reaches it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/autopilot/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKinds.h"

namespace {

// Builds small UI scenes in an engine without content, changes one property at a time and checks
// what the autopilot's screen then reads or would tap. box and words create the objects, frame
// ticks the engine once, and each check comes after a frame so that it sees the latest change. The
// screen is constructed from the engine, so the engine must stay declared before it.
class AutopilotScreen : public ::testing::Test {
protected:
    AutopilotScreen() {
        eng::registerUiKinds();
        // Fixes the size the positions below count on: y 900 is off a screen 720 high.
        engine.service<eng::Screen>().setSize(1280, 720);
    }

    eng::GameObject& box(const std::string& name, glm::vec2 at, glm::vec2 size, glm::vec4 colour,
                         eng::GameObject* parent = nullptr) {
        auto& o = engine.createObject(name, parent);
        auto& r = o.addComponent<eng::RectTransform>();
        // Anchors and pivot share the parent's origin, so a box spans from its position to
        // position plus size: Next at {500, 100} sized {240, 80} covers x 500 to 740 and y 100 to
        // 180.
        r.anchorMin = r.anchorMax = r.pivot = {0, 0};
        r.anchoredPosition = at;
        r.sizeDelta = size;
        o.addComponent<eng::Image>().color = colour;
        return o;
    }
    eng::Text& words(eng::GameObject& parent, const std::string& text, glm::vec4 colour) {
        auto& o = engine.createObject("Label", &parent);
        // Filling the parent makes the label move, and get covered, together with its plate.
        o.addComponent<eng::RectTransform>().stretchToParent();
        auto& t = o.addComponent<eng::Text>();
        t.text = text;
        t.color = colour;
        t.fontSize = 20;
        return t;
    }
    void frame() { engine.tick(1.0 / 60.0); }

    eng::Engine engine{3};
    app::Screen screen{engine};
};

TEST_F(AutopilotScreen, ATextIsReadOnlyWhileItIsDrawnLegibly) {
    auto& plate = box("Hunted", {20, 640}, {200, 60}, {0.05f, 0.05f, 0.05f, 1});
    eng::Text& kills = words(plate, "1/2", {1, 1, 1, 1});
    frame();
    EXPECT_EQ(screen.text("Hunted/Label"), "1/2");
    // Each mend must undo its spoil, because the next case starts from the same plate and label.
    struct Case {
        const char* what;
        std::function<void()> spoil, mend;
    };
    // Shared by the covering case's two lambdas: set by its spoil, valid only until its mend
    // destroys the object.
    eng::GameObject* cover = nullptr;
    const Case cases[] = {
        {"white on a white plate",
         [&] {
             plate.getComponent<eng::Image>()->color = {1, 1, 1, 1};
         },
         [&] {
             plate.getComponent<eng::Image>()->color = {0.05f, 0.05f, 0.05f, 1};
         }},
        {"too small", [&] { kills.fontSize = 9; }, [&] { kills.fontSize = 20; }},
        {"covered by a panel",
         [&] {
             // Spans x 0 to 400 and y 600 to 720, so it encloses the plate at x 20 to 220 and y
             // 640 to 700.
             cover = &box("Dialog", {0, 600}, {400, 120}, {0.2f, 0.2f, 0.3f, 1});
         },
         [&] { engine.destroyImmediate(*cover); }},
        {"faded out", [&] { plate.addComponent<eng::CanvasGroup>().alpha = 0.0f; },
         [&] { plate.getComponent<eng::CanvasGroup>()->alpha = 1.0f; }},
        {"off the screen",
         [&] {
             plate.getComponent<eng::RectTransform>()->anchoredPosition = {20, 900};
         },
         [&] {
             plate.getComponent<eng::RectTransform>()->anchoredPosition = {20, 640};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        frame();
        // The component still holds "1/2" here; only its legibility has changed.
        EXPECT_EQ(screen.text("Hunted/Label"), "");
        EXPECT_EQ(screen.lastText("Hunted/Label"), "1/2");  // as last read
        c.mend();
        frame();
        EXPECT_EQ(screen.text("Hunted/Label"), "1/2");
    }
}

TEST_F(AutopilotScreen, AWidgetIsTappableOnlyWhereItIsTopmost) {
    auto& next = box("Next", {500, 100}, {240, 80}, {0.1f, 0.2f, 0.1f, 1});
    next.addComponent<eng::Button>();
    words(next, "NEXT", {1, 1, 1, 1});
    frame();
    EXPECT_TRUE(screen.shown("Next"));
    EXPECT_TRUE(screen.tappable("Next"));
    // Has the button's own size and sits at its origin, so it lies over the middle, where the
    // press would land.
    auto& veil = box("Veil", {0, 0}, {240, 80}, {0, 0, 0, 0}, &next);  // invisible, but it catches presses
    frame();
    EXPECT_FALSE(screen.tappable("Next"));
    veil.getComponent<eng::Image>()->raycastTarget = false;
    frame();
    EXPECT_TRUE(screen.tappable("Next"));
    // A modal panel elsewhere on the screen stops presses to everything beneath it.
    auto& pause = box("Pause", {800, 400}, {300, 200}, {0.1f, 0.1f, 0.1f, 1});
    // The panel spans x 800 to 1100, clear of the button, so only the modal flag can take the
    // press away.
    pause.addComponent<eng::CanvasGroup>().modal = true;
    frame();
    EXPECT_FALSE(screen.tappable("Next"));
    EXPECT_TRUE(screen.shown("Next"));  // still drawn, under the modal panel
    pause.setActive(false);
    next.addComponent<eng::CanvasGroup>().alpha = 0.0f;  // faded out: drawn nowhere
    frame();
    EXPECT_FALSE(screen.shown("Next"));
    EXPECT_FALSE(screen.tappable("Missing/Path"));
}

TEST_F(AutopilotScreen, TheCrosshairsColourIsTheOneDrawn) {
    auto& aim = engine.createObject("Aim");
    auto& image = aim.addComponent<eng::Image>();
    image.role = "crosshair";
    image.color = {0, 1, 0, 1};
    frame();
    // Must hold before the next line dereferences the result; a disabled image, as below, yields
    // no colour.
    ASSERT_TRUE(screen.colour("Aim"));
    EXPECT_EQ(*screen.colour("Aim"), glm::vec4(0, 1, 0, 1));
    image.setEnabled(false);
    frame();
    EXPECT_FALSE(screen.colour("Aim"));
}

}  // namespace
