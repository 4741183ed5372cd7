/*
 * Checks how a RectTransform turns anchors, offset, size and pivot into a rectangle in screen
 * coordinates. A table of cases runs against one fixed parent, then a chain of three objects shows
 * that each level is resolved against the rectangle above it, ending at the screen size passed to
 * screenRect. Y grows upwards from the bottom-left corner.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace {

struct RectCase {
    const char* what;
    // In "centred, moved" the anchors meet at (300, 150) in the parent. The offset (10, -20) puts
    // the pivot at (310, 130), and half of 100 x 40 on either side gives (260, 110) to (360, 150).
    // Where the anchors differ, sizeDelta is added to the span between them: 400 - 20 leaves a
    // width of 380.
    glm::vec2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
    glm::vec2 expectMin, expectMax;
};

// Parent rectangle for every case: (100, 50) to (500, 250), i.e. 400 x 200.
const RectCase kCases[] = {
    {"centred fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}, {0.5f, 0.5f}, {250, 130}, {350, 170}},
    {"centred, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 40}, {0.5f, 0.5f}, {260, 110}, {360, 150}},
    {"top-right corner, pivot at its own corner", {1, 1}, {1, 1}, {-5, -5}, {60, 30}, {1, 1}, {435, 215}, {495, 245}},
    {"stretched to cover", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 50}, {500, 250}},
    {"stretched with a 10 px inset", {0, 0}, {1, 1}, {0, 0}, {-20, -20}, {0.5f, 0.5f}, {110, 60}, {490, 240}},
    {"left half, full height", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}, {100, 50}, {300, 250}},
    {"bottom strip 30 px high", {0, 0}, {1, 0}, {0, 0}, {0, 30}, {0.5f, 0}, {100, 50}, {500, 80}},
};

class RectTransformTest : public uitest::UiFixture {};

TEST_F(RectTransformTest, AnchorsPivotAndSizeAgainstTheParent) {
    // Anchored to the bottom-left corner, so the screen size given below has no effect on this
    // rectangle.
    auto& parent = element("Panel", {100, 50}, {400, 200});
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        auto& child = engine.createObject("Child", &parent);
        auto& r = child.addComponent<eng::RectTransform>();
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.anchoredPosition = c.anchoredPosition;
        r.sizeDelta = c.sizeDelta;
        r.pivot = c.pivot;
        const eng::ScreenRect got = r.screenRect({800, 600});
        EXPECT_FLOAT_EQ(got.min.x, c.expectMin.x);
        EXPECT_FLOAT_EQ(got.min.y, c.expectMin.y);
        EXPECT_FLOAT_EQ(got.max.x, c.expectMax.x);
        EXPECT_FLOAT_EQ(got.max.y, c.expectMax.y);
    }
}

TEST_F(RectTransformTest, ChainOfParentsEndsAtTheScreen) {
    // Canvas root stretched over the screen, a centred panel, a selector frame that covers
    // whatever it is made a child of.
    auto& canvas = engine.createObject("Canvas");
    canvas.addComponent<eng::RectTransform>().stretchToParent();
    auto& panel = engine.createObject("Panel", &canvas);
    auto& p = panel.addComponent<eng::RectTransform>();
    // Only the size is set, so the expected result also relies on the default anchors and pivot
    // being centred: 400 - 100 = 300 and 300 - 50 = 250.
    p.sizeDelta = {200, 100};
    auto& frame = engine.createObject("Frame", &panel);
    frame.addComponent<eng::RectTransform>().stretchToParent();

    const auto r = frame.getComponent<eng::RectTransform>()->screenRect({800, 600});
    EXPECT_EQ(r.min, glm::vec2(300, 250));
    EXPECT_EQ(r.max, glm::vec2(500, 350));
    // The screen size follows through the chain.
    const auto wide = frame.getComponent<eng::RectTransform>()->screenRect({1600, 600});
    // The centre moves to x = 800, so the left edge is 800 - 100 = 700, while y keeps its value
    // because the height did not change.
    EXPECT_EQ(wide.min, glm::vec2(700, 250));
}

}  // namespace
