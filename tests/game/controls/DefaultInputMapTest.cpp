/*
 * Plays one line of scripted input per case through the game's default input map and reads back
 * the named button or axis after a single tick. The table pairs keyboard, mouse and gamepad input
 * with the name the game's components ask for, so a changed binding shows up as one failing case.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/controls/DefaultInputMap.h"

namespace {

// A power of two, so the frame time is exact in binary. It also enters the expected look of the
// right stick, which is a rate multiplied by time, unlike the mouse axes.
constexpr double kFrame = 0.125;

// What a player's hands do, and what the game's components read from it.
TEST(DefaultInputMap, DesktopControlsDriveTheNamedButtonsAndAxes) {
    struct Case {
        const char* script;
        std::string name;
        bool isButton;
        float expect;  // button: 1 when pressed this frame
    };
    // Mouse movement counts a tenth per pixel: 10 gives 1 and -20 gives -2. The middle button is
    // the negative case and must not fire.
    const Case cases[] = {
        {"0 mouse down left\n", "Fire1", true, 1},
        {"0 mouse down right\n", "Fire2", true, 1},
        {"0 key down Space\n", "Jump", true, 1},
        {"0 key down D\n", "Horizontal", false, 1},
        {"0 key down Left\n", "Horizontal", false, -1},
        {"0 key down Up\n", "Vertical", false, 1},
        {"0 key down S\n", "Vertical", false, -1},
        {"0 mouse move 10 -20\n", "Mouse X", false, 1},
        {"0 mouse move 10 -20\n", "Mouse Y", false, -2},
        {"0 mouse wheel 2\n", "Mouse ScrollWheel", false, 2},
        {"0 mouse down middle\n", "Fire1", true, 0},
        {"0 key down Gamepad Right Trigger\n", "Fire1", true, 1},
        {"0 key down Gamepad Left Trigger\n", "Fire2", true, 1},
        {"0 key down Gamepad A\n", "Jump", true, 1},
        {"0 key down Escape\n", "Pause", true, 1},
        {"0 key down Gamepad Start\n", "Pause", true, 1},
        {"0 key down F1\n", "Help", true, 1},
        {"0 key down Gamepad Back\n", "Help", true, 1},
        {"0 stick leftx -0.5\n", "Horizontal", false, -0.5},
        {"0 stick lefty 1\n", "Vertical", false, 1},
        {"0 key down Gamepad Left Shoulder\n", "Mouse ScrollWheel", false, -1},
        {"0 stick rightx 1\n", "Mouse X", false, game::kLookStickRate * kFrame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.script) + c.name);
        // A new engine for each case keeps a key held down in one from reaching the next.
        eng::Engine engine;
        auto& input = engine.service<eng::Input>();
        input.setMap(game::defaultInputMap());
        ASSERT_EQ(input.loadScript(c.script, "hands"), 0);
        engine.tick(kFrame);
        const float got = c.isButton ? (input.buttonPressed(c.name) ? 1.0f : 0.0f) : input.axis(c.name);
        EXPECT_FLOAT_EQ(got, c.expect);
        EXPECT_FALSE(engine.log().contains("error")) << "every key of the map is known";
    }
}

}  // namespace
