// `sniper play --screenshot` end to end: the real program draws a scene through SDL's
// offscreen video driver (no X server) and the PNG is read back. Where that driver gives no
// OpenGL 3.3 core context the program exits with 3 and the tests skip, naming the reason.
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "tests/app/SniperProgram.h"

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

struct Picture {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};

    Rgb at(int x, int y) const {
        const unsigned char* p = pixels.get() + (static_cast<std::size_t>(y) * width + x) * 3;
        return {p[0], p[1], p[2]};
    }
    std::size_t distinctColours() const {
        std::set<int> seen;
        for (int y = 0; y < height; y += 4) {
            for (int x = 0; x < width; x += 4) {
                const Rgb c = at(x, y);
                seen.insert((c.r << 16) | (c.g << 8) | c.b);
            }
        }
        return seen.size();
    }
};

class ScreenshotTest : public testing_support::SniperProgram {
protected:
    void SetUp() override {
        env["SDL_VIDEODRIVER"] = "offscreen";
        env["LP_NUM_THREADS"] = "2";
        // Under LeakSanitizer the GL driver stack (Mesa's DRI driver, loaded and unloaded at run
        // time) leaves a few hundred bytes that no symbol of ours holds; the sanitizer would turn
        // them into a failing exit code. Leak checks of our own code run in the other tests.
        env["ASAN_OPTIONS"] = "detect_leaks=0";
    }

    // The picture of `sniper play ARGS --screenshot SECONDS`, or empty when the test skipped.
    std::optional<Picture> shoot(std::vector<std::string> args, double seconds) {
        const std::string path = (dir / "shot.png").string();
        args.insert(args.begin(), "play");
        for (const std::string& a : {std::string("--store"), store.string(), std::string("--screenshot"),
                                     std::to_string(seconds), path}) {
            args.push_back(a);
        }
        const testing_support::Result r = sniper(args);
        if (r.exitCode == 3) return std::nullopt;
        EXPECT_EQ(r.exitCode, 0) << r.err;
        Picture p;
        int channels = 0;
        p.pixels.reset(stbi_load(path.c_str(), &p.width, &p.height, &channels, 3));
        EXPECT_NE(p.pixels, nullptr) << "no PNG at " << path << "; " << r.err;
        if (!p.pixels) return std::nullopt;
        return p;
    }
};

#define SHOOT_OR_SKIP(picture, args, seconds)                                                          \
    auto picture##Shot = shoot(args, seconds);                                                         \
    if (!picture##Shot) {                                                                              \
        if (HasFailure()) return;                                                                      \
        GTEST_SKIP() << "no OpenGL 3.3 core context through SDL's offscreen video driver on this machine"; \
    }                                                                                                  \
    const Picture& picture = *picture##Shot

const std::string kView = std::string(SNIPER_DESKTOP_TEST_SCENES) + "/view.json";

TEST_F(ScreenshotTest, DrawsSkyAboveTheGroundAndTheInterfaceOnTop) {
    SHOOT_OR_SKIP(shot, std::vector<std::string>{kView}, 0.5);
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);
    const Rgb sky = shot.at(640, 20), ground = shot.at(640, 700), marker = shot.at(128, 648);
    EXPECT_GT(sky.b, sky.r + 30) << "the sky is blue";
    EXPECT_GT(ground.g, ground.r + 15) << "the near ground is green";
    EXPECT_GT(ground.g, ground.b + 15);
    EXPECT_GT(marker.r, 240) << "the marker image shows in its own colour";
    EXPECT_LT(marker.g, 15);
    EXPECT_GT(marker.b, 240);
}

TEST_F(ScreenshotTest, APrimitiveShapeShowsInItsColourInsteadOfItsCollider) {
    SHOOT_OR_SKIP(shot, std::vector<std::string>{kView}, 0.5);
    const Rgb centre = shot.at(640, 360), beside = shot.at(640 + 150, 360);
    EXPECT_GT(centre.r, 90) << "the yellow sphere straight ahead, lit or in shade";
    EXPECT_GT(centre.g, 90);
    EXPECT_LT(centre.b, 30);
    EXPECT_GT(beside.b, beside.r) << "beside it, the sky at the horizon";
}

TEST_F(ScreenshotTest, TheCameraTintMultipliesTheWorldButNotTheInterface) {
    SHOOT_OR_SKIP(shot, std::vector<std::string>{std::string(SNIPER_DESKTOP_TEST_SCENES) + "/tinted.json"}, 0.5);
    const Rgb sky = shot.at(640, 20), marker = shot.at(128, 648);
    EXPECT_GT(sky.r, sky.b + 30) << "the blue sky seen through a red tint";
    EXPECT_GT(marker.b, 240) << "the interface is drawn after the tint";
}

TEST_F(ScreenshotTest, TheScopeOverlayBlacksOutAllButItsCircle) {
    SHOOT_OR_SKIP(shot, std::vector<std::string>{std::string(SNIPER_DESKTOP_TEST_SCENES) + "/scoped.json"}, 0.5);
    const Rgb corner = shot.at(20, 20), insideRect = shot.at(640 - 280, 360 - 280), sphere = shot.at(640 - 30, 360 - 30);
    EXPECT_LT(corner.r + corner.g + corner.b, 10) << "outside the scope's rectangle";
    EXPECT_LT(insideRect.r + insideRect.g + insideRect.b, 10) << "inside the rectangle, outside the circle";
    EXPECT_GT(sphere.r, 90) << "the world through the glass";
    EXPECT_GT(sphere.g, 90);
}

TEST_F(ScreenshotTest, TheScenarioScriptPlaysBeforeTheShot) {
    const auto script = dir / "hide.txt";
    std::ofstream(script) << "0.2 activate Canvas/Marker false\n";
    SHOOT_OR_SKIP(shot, (std::vector<std::string>{kView, "--input", script.string()}), 0.5);
    const Rgb marker = shot.at(128, 648);
    EXPECT_GT(marker.g, 100) << "the hidden marker leaves the ground visible";
}

TEST_F(ScreenshotTest, TheIslandShowsItsWorldAndTheAimAtTheCentre) {
    SHOOT_OR_SKIP(shot, std::vector<std::string>{"DinoIsland"}, 2.0);
    EXPECT_GT(shot.distinctColours(), 50u) << "not a blank picture";
    const Rgb centre = shot.at(640, 360);
    const bool red = centre.r > 200 && centre.g < 80 && centre.b < 80;
    const bool green = centre.g > 200 && centre.r < 80 && centre.b < 80;
    EXPECT_TRUE(red || green) << "the crosshair's colour at the centre, got " << centre.r << "," << centre.g << ","
                              << centre.b;
}

TEST_F(ScreenshotTest, TheMainMenuIsNotBlank) {
    SHOOT_OR_SKIP(shot, std::vector<std::string>{"DinoMainMenu"}, 1.0);
    EXPECT_GT(shot.distinctColours(), 3u);
}

}  // namespace
