// Mouse look through the input feed: the sensitivity and inverted-look options the front end
// takes from the player's settings scale and turn the motion fed into "Mouse X" / "Mouse Y".
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/desktop/GlWindow.h"
#include "app/desktop/InputFeed.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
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
