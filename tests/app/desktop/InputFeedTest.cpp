// Mouse look through the input feed: the sensitivity and inverted-look options the front end
// takes from the player's settings scale and turn the motion fed into "Mouse X" / "Mouse Y".
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/desktop/GlWindow.h"
#include "app/desktop/InputFeed.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/controls/DefaultInputMap.h"

namespace {

struct Look {
    float x = 0.0f, y = 0.0f;
};

// The look axes after one frame in which the mouse moved (xrel, yrel) pixels (SDL's y down).
Look lookAfter(float sensitivity, bool invert, bool captured, int xrel, int yrel) {
    eng::Engine engine(1);
    engine.service<eng::Input>().setMap(game::defaultInputMap());
    app::GlWindow window;  // never opened: the feed only reads its size for pointer presses
    app::InputFeed feed(engine, window);
    feed.sensitivity = sensitivity;
    feed.invertLook = invert;
    feed.setCaptured(captured);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.xrel = xrel;
    motion.motion.yrel = yrel;
    EXPECT_TRUE(feed.handle(motion));
    engine.tick(1.0 / 60.0);
    const auto& input = engine.service<eng::Input>();
    return {input.axis("Mouse X"), input.axis("Mouse Y")};
}

TEST(InputFeed, MouseLookFollowsTheSensitivityAndInvertedLook) {
    const Look plain = lookAfter(1.0f, false, true, 10, 4);
    ASSERT_GT(plain.x, 0.0f) << "moving right looks right";
    ASSERT_LT(plain.y, 0.0f) << "moving the mouse down (SDL's y grows) looks down";
    struct Case {
        float sensitivity;
        bool invert;
        float wantX, wantY;  // times the plain motion
    };
    for (const Case& c : {Case{2.0f, false, 2.0f, 2.0f}, Case{0.5f, false, 0.5f, 0.5f}, Case{1.0f, true, 1.0f, -1.0f},
                          Case{3.0f, true, 3.0f, -3.0f}}) {
        const Look look = lookAfter(c.sensitivity, c.invert, true, 10, 4);
        EXPECT_FLOAT_EQ(look.x, plain.x * c.wantX) << c.sensitivity << (c.invert ? " inverted" : "");
        EXPECT_FLOAT_EQ(look.y, plain.y * c.wantY) << c.sensitivity << (c.invert ? " inverted" : "");
    }
}

TEST(InputFeed, AFreePointerDoesNotLook) {
    const Look look = lookAfter(2.0f, true, false, 10, 4);
    EXPECT_EQ(look.x, 0.0f);
    EXPECT_EQ(look.y, 0.0f);
}

}  // namespace

namespace {

// A slider dragged on a canvas laid out at 640x360 in a 1280x720 window: the canvas scales by 2,
// so the track the player sees (and grabs) is the layout's, twice the size of its rectangle.
TEST(InputFeed, ASliderDraggedOnAScaledCanvasFollowsThePointerOverTheDrawnTrack) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    app::GlWindow window;
    if (!window.open("slider", 1280, 720, true)) GTEST_SKIP() << "no offscreen window: " << window.error();
    eng::Engine engine(1);
    engine.service<eng::Screen>().setSize(window.width(), window.height());
    auto& canvas = engine.createObject("Canvas");
    auto& root = canvas.addComponent<eng::RectTransform>();
    root.stretchToParent();
    root.referenceResolution = {640.0f, 360.0f};
    auto& zoom = engine.createObject("Zoom", &canvas);
    auto& track = zoom.addComponent<eng::RectTransform>();
    track.sizeDelta = {200.0f, 40.0f};  // drawn 400 px wide, from x 440 to 840
    auto& slider = zoom.addComponent<eng::Slider>();
    engine.tick(1.0 / 60.0);
    app::InputFeed feed(engine, window);

    struct Case {
        int x;       // SDL's pointer x (the track is centred, so any y on its middle line)
        float want;  // the value, 0..1
    };
    for (const Case c : {Case{540, 0.25f}, Case{640, 0.5f}, Case{840, 1.0f}, Case{300, 0.0f}}) {
        SDL_Event press{};
        press.type = SDL_MOUSEBUTTONDOWN;
        press.button.button = SDL_BUTTON_LEFT;
        press.button.x = 640;
        press.button.y = 360;
        feed.handle(press);
        SDL_Event move{};
        move.type = SDL_MOUSEMOTION;
        move.motion.x = c.x;
        move.motion.y = 360;
        move.motion.state = SDL_BUTTON_LMASK;
        feed.handle(move);
        EXPECT_NEAR(slider.normalizedValue(), c.want, 1e-3f) << "pointer at x " << c.x;
        SDL_Event release{};
        release.type = SDL_MOUSEBUTTONUP;
        release.button.button = SDL_BUTTON_LEFT;
        feed.handle(release);
    }
}

}  // namespace
