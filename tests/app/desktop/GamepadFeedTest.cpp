// A gamepad through the input feed, driven by SDL's virtual joystick (no hardware): the right
// stick looks (scaled by the sensitivity, turned by inverted look), the left stick walks, the
// triggers fire and scope, Start toggles the pause as Escape does.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "app/desktop/GlWindow.h"
#include "app/desktop/InputFeed.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenLayout.h"
#include "game/controls/DefaultInputMap.h"

namespace {

class Gamepad : public ::testing::Test {
protected:
    eng::Engine engine{1};
    eng::Input& input = engine.service<eng::Input>();
    app::GlWindow window;  // never opened
    std::unique_ptr<app::InputFeed> feed;
    SDL_Joystick* stick = nullptr;
    int index = -1;

    void SetUp() override {
        input.setMap(game::defaultInputMap());
        feed = std::make_unique<app::InputFeed>(engine, window);
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        index = SDL_JoystickAttachVirtualEx(&desc);
        if (index < 0) GTEST_SKIP() << "no virtual joystick: " << SDL_GetError();
        stick = SDL_JoystickOpen(index);
        ASSERT_NE(stick, nullptr) << SDL_GetError();
        frame();  // the feed opens the pad as it arrives
    }

    void TearDown() override {
        if (stick) SDL_JoystickClose(stick);
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        feed.reset();
    }

    // SDL's events into the feed, then one frame of the game.
    void frame(double seconds = 0.125) {
        SDL_JoystickUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event)) feed->handle(event);
        engine.tick(seconds);
        feed->afterFrame();
    }
    void axis(SDL_GameControllerAxis a, Sint16 value) { SDL_JoystickSetVirtualAxis(stick, a, value); }
    void button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(stick, b, down ? 1 : 0); }
};

TEST_F(Gamepad, TheSticksLookAndWalkWithTheLookOptions) {
    struct Case {
        float sensitivity;
        bool invert;
        float wantX, wantY;  // look units in an eighth of a second, full tilt right and up
    };
    const float full = game::kLookStickRate * 0.125f;
    for (const Case& c :
         {Case{1.0f, false, full, full}, Case{2.0f, false, 2 * full, 2 * full}, Case{1.0f, true, full, -full}}) {
        SCOPED_TRACE(std::to_string(c.sensitivity) + (c.invert ? " inverted" : ""));
        feed->sensitivity = c.sensitivity;
        feed->invertLook = c.invert;
        axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
        axis(SDL_CONTROLLER_AXIS_RIGHTY, -32768);  // pushed away: up
        axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
        axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
        frame();
        EXPECT_NEAR(input.axis("Mouse X"), c.wantX, 1e-3f);
        EXPECT_NEAR(input.axis("Mouse Y"), c.wantY, 1e-3f);
        EXPECT_FLOAT_EQ(input.axis("Horizontal"), -1.0f) << "the left stick walks left";
        EXPECT_FLOAT_EQ(input.axis("Vertical"), 1.0f) << "and forward";
        for (auto a : {SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY, SDL_CONTROLLER_AXIS_LEFTX,
                       SDL_CONTROLLER_AXIS_LEFTY}) {
            axis(a, 3000);  // inside the dead zone
        }
        frame();
        EXPECT_EQ(input.axis("Mouse X"), 0.0f) << "a stick at rest does not drift";
        EXPECT_EQ(input.axis("Horizontal"), 0.0f);
    }
}

TEST_F(Gamepad, TriggersAndButtonsPressTheGamesButtons) {
    // A virtual pad's trigger reads its whole joystick range as 0..1: -32768 is let go.
    axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    button(SDL_CONTROLLER_BUTTON_A, true);
    frame();
    EXPECT_TRUE(input.buttonPressed("Fire1")) << "right trigger fires";
    EXPECT_TRUE(input.buttonPressed("Fire2")) << "left trigger scopes";
    EXPECT_TRUE(input.buttonPressed("Jump")) << "A jumps";
    axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);  // eased off to half way: still held
    frame();
    EXPECT_TRUE(input.buttonHeld("Fire1"));
    axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    frame();
    EXPECT_FALSE(input.buttonHeld("Fire1"));
    EXPECT_FLOAT_EQ(input.axis("Mouse ScrollWheel"), 1.0f) << "the right shoulder zooms in a step";
    frame();
    EXPECT_FLOAT_EQ(input.axis("Mouse ScrollWheel"), 0.0f) << "one step per press";
}

// Start (as Escape) presses the pause button, then the resume button the pause brought up.
TEST_F(Gamepad, StartTogglesThePause) {
    int paused = 0, resumed = 0;
    const auto makeButton = [&](const char* name, bool active) {
        auto& object = engine.createObject(name);
        object.setActive(active);
        return &object.addComponent<eng::Button>();
    };
    eng::Button* pause = makeButton("Pause", true);
    eng::Button* resume = makeButton("Resume", false);
    pause->clicked.add(*pause, [&] {
        ++paused;
        resume->gameObject().setActive(true);
    });
    resume->clicked.add(*resume, [&] {
        ++resumed;
        resume->gameObject().setActive(false);
    });
    for (int press = 0; press < 3; ++press) {
        button(SDL_CONTROLLER_BUTTON_START, true);
        frame();
        button(SDL_CONTROLLER_BUTTON_START, false);
        frame();
    }
    EXPECT_EQ(paused, 2);
    EXPECT_EQ(resumed, 1) << "the second press resumes";
}

// Three buttons in a row and a "Back" button below them; one more behind a closed panel.
TEST_F(Gamepad, TheDpadMovesAFocusThatAPresses) {
    engine.service<eng::Screen>().setSize(1280, 720);
    int pressed[5] = {};
    const auto makeButton = [&](const char* name, glm::vec2 anchor, int slot, bool active = true) {
        auto& object = engine.createObject(name);
        auto& rect = object.addComponent<eng::RectTransform>();
        rect.anchorMin = rect.anchorMax = anchor;
        rect.sizeDelta = {160.0f, 60.0f};
        object.addComponent<eng::Image>();
        auto& b = object.addComponent<eng::Button>();
        b.clicked.add(b, [&pressed, slot] { ++pressed[slot]; });
        object.setActive(active);
        return &object;
    };
    makeButton("Left", {0.25f, 0.6f}, 0);
    eng::GameObject* middle = makeButton("Middle", {0.5f, 0.6f}, 1);
    makeButton("Right", {0.75f, 0.6f}, 2);
    makeButton("Back", {0.5f, 0.3f}, 3);
    makeButton("Hidden", {0.5f, 0.9f}, 4, false);
    const auto tap = [&](SDL_GameControllerButton b) {
        button(b, true);
        frame();
        button(b, false);
        frame();
    };
    frame();
    EXPECT_FALSE(feed->focusRect()) << "no focus before the d-pad is used";
    tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);  // the first button takes the focus
    ASSERT_TRUE(feed->focusRect());
    tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);  // nothing further right: the focus stays
    tap(SDL_CONTROLLER_BUTTON_DPAD_UP);     // the one up there is not shown
    tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(pressed[2], 1) << "A presses the focused button, the rightmost";
    tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    const std::optional<eng::ScreenRect> ring = feed->focusRect();
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->center(),
              engine.service<eng::ScreenLayout>().current().find(*middle, eng::DrawKind::Panel)->rect.center())
        << "down to Back, then up to the nearest one above it";
    tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(pressed[3], 1) << "B presses Back";
    EXPECT_EQ(pressed[0] + pressed[1] + pressed[4], 0);
}

}  // namespace
