// What the render components put on screen, through the real program (`sniper play
// --screenshot`, DisplayFallback.h): animal bodies built from content, side by side as through
// a scope, and a shot's answer: hit particles, a bullet's trail and a dead body lying down.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/desktop/DisplayFallback.h"
#include "tests/app/desktop/Picture.h"

namespace {

using testing_support::Picture;
using testing_support::Rgb;

// The limits are on how far the channels lie apart, so a coat still matches when lit darker or
// brighter: (120, 80, 50) passes because 120 > 80 + 20 and 80 > 50 + 10. These tests can overlap,
// as (170, 100, 40) is both brown and orange, so the checks below also rely on where they count.
bool brown(Rgb c) { return c.r > c.g + 20 && c.g > c.b + 10 && c.r < 190 && c.b < 90; }
bool orange(Rgb c) { return c.r > 150 && c.g > 60 && c.g < 140 && c.b < 60; }
bool black(Rgb c) { return c.r + c.g + c.b < 60; }
bool pale(Rgb c) { return c.r > 140 && std::abs(c.r - c.b) < 30 && std::abs(c.r - c.g) < 30; }
// No pixel is both grey and pale, since red must be under 130 here and over 140 there.
bool grey(Rgb c) { return c.r > 40 && c.r < 130 && std::abs(c.r - c.g) < 10 && std::abs(c.r - c.b) < 12; }
bool red(Rgb c) { return c.r > 110 && c.g < 40 && c.b < 40; }
bool white(Rgb c) { return c.r > 215 && c.g > 210 && c.b > 190; }

class RenderScreenshotTest : public testing_support::DesktopProgram {
protected:
    void SetUp() override {
        // Read by llvmpipe, Mesa's software rasteriser, as its thread count; `env` reaches only
        // the child process.
        env["LP_NUM_THREADS"] = "2";
        env["ASAN_OPTIONS"] = "detect_leaks=0";  // the GL driver's own leftovers (see ScreenshotTest)
    }
    // The picture; the program's output goes to `err` when given, else it must have no error line.
    std::optional<Picture> shoot(const std::string& scene, double seconds, std::string* err = nullptr) {
        const std::string path = (dir / "render.png").string();
        const std::vector<std::string> args = {"play",
                                               std::string(SNIPER_DESKTOP_TEST_SCENES) + "/" + scene,
                                               "--store",
                                               store.string(),
                                               "--screenshot",
                                               std::to_string(seconds),
                                               path};
        const std::optional<testing_support::Result> ran = play(args, whyNot);
        // No failure is recorded on this path, which is how SHOOT_OR_SKIP tells a machine without
        // a display from a broken run.
        if (!ran) return std::nullopt;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(ran->exitCode, 0) << ran->err;
        if (err) {
            *err = ran->out + ran->err;  // the log's error lines
        } else {
            EXPECT_EQ((ran->out + ran->err).find("error"), std::string::npos) << ran->out << ran->err;
        }
        Picture p = Picture::read(path);
        EXPECT_NE(p.pixels, nullptr) << ran->err;
        if (!p.pixels) return std::nullopt;
        return p;
    }
    std::string whyNot;
};

// A macro because the return and the skip must leave the test body itself. An empty result after a
// recorded failure ends the test as failed; without one it is skipped. The optional stays in the
// test's scope, so the reference to its picture remains valid.
#define SHOOT_OR_SKIP(picture, scene, seconds, ...)                               \
    auto picture##Shot = shoot(scene, seconds __VA_OPT__(, ) __VA_ARGS__);        \
    if (!picture##Shot) {                                                         \
        if (HasFailure()) return;                                                 \
        GTEST_SKIP() << "no OpenGL 3.3 core context on this machine: " << whyNot; \
    }                                                                             \
    const Picture& picture = *picture##Shot

TEST_F(RenderScreenshotTest, FourSpeciesAt50MetresShowTheirOwnCoatsAndShapes) {
    SHOOT_OR_SKIP(shot, "species.json", 0.5);
    // stag, zebra, tiger and elephant from left to right, each in its own stretch of the picture
    EXPECT_GT(shot.count(brown, 230, 280, 470, 470), 150) << "the stag's brown coat";
    // Counts are samples, not pixels: this 160 x 90 area holds 80 x 45 = 3600 of them. Black and
    // pale must both turn up in the same area to pass as stripes.
    EXPECT_GT(shot.count(black, 480, 330, 640, 420), 60) << "the zebra's stripes";
    EXPECT_GT(shot.count(pale, 480, 330, 640, 420), 40) << "between them its pale coat";
    EXPECT_GT(shot.count(orange, 650, 320, 830, 420), 60) << "the tiger's orange coat";
    EXPECT_GT(shot.count(grey, 860, 180, 1250, 470), 2000) << "the elephant, much the biggest";
    EXPECT_LT(shot.count(grey, 230, 180, 640, 470), 400) << "no grey beast among the first two";
}

TEST_F(RenderScreenshotTest, AShotAnswersWithParticlesATrailAndABodyLyingDown) {
    SHOOT_OR_SKIP(shot, "shot.json", 1.0);
    EXPECT_GT(shot.count(red, 180, 120, 560, 400), 60) << "the blood burst has spread out";
    EXPECT_GT(shot.count(white, 620, 20, 660, 400), 40) << "the falling bullet's trail";
    EXPECT_GT(shot.count(brown, 330, 200, 560, 290), 100) << "the standing deer's back and head";
    // The two bands meet at y 290, which only the lower one includes. Little brown above it and
    // plenty below means the body is down, while the standing deer fills the same upper rows.
    EXPECT_LT(shot.count(brown, 700, 200, 980, 290), 20) << "the dead deer lies below that";
    EXPECT_GT(shot.count(brown, 700, 290, 980, 380), 100) << "on the ground";
}

TEST_F(RenderScreenshotTest, BadRenderContentIsOneLogLineEachAndStillDrawn) {
    std::string err;
    // Passing `&err` also turns off the check in shoot() that the output has no "error" in it.
    SHOOT_OR_SKIP(shot, "bad-render.json", 0.3, &err);
    for (const char* line : {"unknown mesh 'no-such-mesh' on 'Odd Mesh'; drawn as a box",
                             "unknown material 'no-such-material' on 'Odd Material'; drawn as a box",
                             "ParticleEmitter on 'Huge Burst': count 100000 is outside 0..256; 256 drawn"}) {
        const auto at = err.find(line);
        EXPECT_NE(at, std::string::npos) << line << " in:\n" << err;
        // With `at` at npos, `at + 1` would wrap to 0 and search from the start, so a missing line
        // is reported just once, above.
        if (at != std::string::npos) {
            EXPECT_EQ(err.find(line, at + 1), std::string::npos) << "once: " << line;
        }
    }
    EXPECT_GT(shot.count(red, 470, 300, 600, 420), 500) << "the unknown mesh as a box in its colour";
    EXPECT_GT(shot.count(red, 680, 300, 810, 420), 500) << "the box in an unknown material";
}

}  // namespace
