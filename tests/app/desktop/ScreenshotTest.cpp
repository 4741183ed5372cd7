// `sniper play --screenshot` end to end: the real program draws a scene through SDL's
// offscreen video driver (no X server), or under Xvfb where that driver gives no OpenGL 3.3
// core context (DisplayFallback.h), and the PNG is read back. With neither the tests skip,
// naming both reasons.
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "tests/app/desktop/DisplayFallback.h"
#include "tests/app/desktop/Picture.h"

namespace {

using testing_support::Picture;
using testing_support::Rgb;

// Runs the real program on a scene, reads back the PNG it leaves and judges it by single pixels or
// by counts of matching ones. shoot() gives an empty result in two cases, no usable display
// (whyNot says why) or no picture (a failure is already recorded), and SHOOT_OR_SKIP turns the
// first into a skip and the second into a plain return. The store file outlives a run, so a value
// written by save() holds for later shots of the same test, and the order of those calls matters.
// Pixel positions assume a 1280 by 720 picture counted from the top left.
class ScreenshotTest : public testing_support::DesktopProgram {
protected:
    void SetUp() override {
        // Limits Mesa's software rasteriser to two threads; a hardware driver ignores it.
        env["LP_NUM_THREADS"] = "2";
        // Under LeakSanitizer the GL driver stack (Mesa's DRI driver, loaded and unloaded at run
        // time) leaves a few hundred bytes that no symbol of ours holds; the sanitizer would turn
        // them into a failing exit code. Leak checks of our own code run in the other tests.
        env["ASAN_OPTIONS"] = "detect_leaks=0";
    }

    // The picture of `sniper play ARGS --screenshot SECONDS`, or empty when the test skipped.
    std::optional<Picture> shoot(std::vector<std::string> args, double seconds) {
        // Shots of one test share this file name, so an earlier picture lives on only in the
        // Picture already read from it.
        const std::string path = (dir / "shot.png").string();
        // The caller's list starts with the scene and may go on with options: {kView} at 0.5
        // becomes play, the scene, --store and its path, --screenshot 0.500000 and the PNG path.
        args.insert(args.begin(), "play");
        for (const std::string& a :
             {std::string("--store"), store.string(), std::string("--screenshot"), std::to_string(seconds), path}) {
            args.push_back(a);
        }
        const std::optional<testing_support::Result> ran = play(args, whyNot);
        // No failure is recorded here, which is how SHOOT_OR_SKIP knows to skip.
        if (!ran) return std::nullopt;
        const testing_support::Result& r = *ran;
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
        // function has one to return. A bad exit code fails the test, yet the picture is still
        // read.
        EXPECT_EQ(r.exitCode, 0) << r.err;
        Picture p = Picture::read(path);
        EXPECT_NE(p.pixels, nullptr) << "no PNG at " << path << "; " << r.err;
        if (!p.pixels) return std::nullopt;
        return p;
    }

    // Writes a saved integer before the run (`sniper save set`).
    void save(const std::string& key, int value) {
        // Writes to the store that shoot() passes to the game, so it has to come before the shot
        // it should affect.
        const testing_support::Result r =
            sniper({"save", "--store", store.string(), "set", key, std::to_string(value)});
        // A failed ASSERT leaves only this helper; the calling test runs on, already marked as
        // failed.
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }

    std::string whyNot;  // why no display worked, when none did
};

// A macro because both the return and the skip must leave the test body itself. HasFailure() also
// sees failures from earlier in the test, so those end it without a skip. The optional stays in
// the test's scope and keeps the reference valid, and each shot needs its own name. The
// preprocessor splits arguments at commas inside braces, so a list of two or more entries needs
// parentheses around it.
#define SHOOT_OR_SKIP(picture, args, seconds)                                     \
    auto picture##Shot = shoot(args, seconds);                                    \
    if (!picture##Shot) {                                                         \
        if (HasFailure()) return;                                                 \
        GTEST_SKIP() << "no OpenGL 3.3 core context on this machine: " << whyNot; \
    }                                                                             \
    const Picture& picture = *picture##Shot

// The directory is a macro fixed at build time. The program takes a path like this one or a bare
// scene name such as DinoIsland.
const std::string kView = std::string(SNIPER_DESKTOP_TEST_SCENES) + "/view.json";

TEST_F(ScreenshotTest, DrawsSkyAboveTheGroundAndTheInterfaceOnTop) {
    SHOOT_OR_SKIP(shot, std::vector<std::string>{kView}, 0.5);
    // ASSERT, because the fixed positions below mean nothing at another size: the marker's 128,
    // 648 is a tenth of the width from the left and nine tenths of the height down.
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);
    // Sky and ground are compared channel against channel, so a change of brightness alone does
    // not fail them; the marker must keep nearly its exact colour.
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

// A red tint would pull the marker's blue well below 240, so that bound shows the interface
// escaped it.
TEST_F(ScreenshotTest, TheCameraTintMultipliesTheWorldButNotTheInterface) {
    SHOOT_OR_SKIP(shot, std::vector<std::string>{std::string(SNIPER_DESKTOP_TEST_SCENES) + "/tinted.json"}, 0.5);
    const Rgb sky = shot.at(640, 20), marker = shot.at(128, 648);
    EXPECT_GT(sky.r, sky.b + 30) << "the blue sky seen through a red tint";
    EXPECT_GT(marker.b, 240) << "the interface is drawn after the tint";
}

TEST_F(ScreenshotTest, TheScopeOverlayBlacksOutAllButItsCircle) {
    SHOOT_OR_SKIP(shot, std::vector<std::string>{std::string(SNIPER_DESKTOP_TEST_SCENES) + "/scoped.json"}, 0.5);
    // The second point lies 280 pixels from the centre both ways, about 396 in a straight line. A
    // square as high as the picture reaches 360 each way and holds it, while a circle of radius
    // 360 does not.
    const Rgb corner = shot.at(20, 20), insideRect = shot.at(640 - 280, 360 - 280),
              sphere = shot.at(640 - 30, 360 - 30);
    EXPECT_LT(corner.r + corner.g + corner.b, 10) << "outside the scope's rectangle";
    EXPECT_LT(insideRect.r + insideRect.g + insideRect.b, 10) << "inside the rectangle, outside the circle";
    EXPECT_GT(sphere.r, 90) << "the world through the glass";
    EXPECT_GT(sphere.g, 90);
}

TEST_F(ScreenshotTest, TheScenarioScriptPlaysBeforeTheShot) {
    const auto script = dir / "hide.txt";
    // Script lines are a time in seconds, an action and its arguments. 0.2 comes before the shot
    // at 0.5, so the marker is already gone.
    std::ofstream(script) << "0.2 activate Canvas/Marker false\n";
    SHOOT_OR_SKIP(shot, (std::vector<std::string>{kView, "--input", script.string()}), 0.5);
    const Rgb marker = shot.at(128, 648);
    EXPECT_GT(marker.g, 100) << "the hidden marker leaves the ground visible";
}

const std::string kThermal = std::string(SNIPER_DESKTOP_TEST_SCENES) + "/thermal.json";
const std::string kEffects = std::string(SNIPER_DESKTOP_TEST_SCENES) + "/effects.json";

// The bounds admit slightly blended text edges: 255,0,255 counts, 200,100,200 does not because of
// its green.
bool magenta(Rgb c) { return c.r > 150 && c.b > 150 && c.g < 90; }

TEST_F(ScreenshotTest, TheThermalViewTintsTheWorldAndShowsSeeThroughAnimalsWithTheirOrgansMarked) {
    SHOOT_OR_SKIP(shot, std::vector<std::string>{kThermal}, 0.5);
    // Green tells the two animals apart: the tint holds it below 110 on the coat, while the animal
    // drawn after the tint stays above 150.
    const Rgb sky = shot.at(640, 20), glowing = shot.at(410, 290), heart = shot.at(484, 360), coat = shot.at(860, 290);
    EXPECT_GT(sky.r, sky.b + 60) << "the main camera's tint, though a camera riding under it has a higher depth";
    EXPECT_GT(glowing.g, 150) << "the see-through animal is drawn bright after the tint";
    EXPECT_GT(glowing.b, 90);
    EXPECT_GT(heart.r, 200) << "its heart marker shows through it";
    EXPECT_LT(heart.g, 70);
    EXPECT_GT(coat.r, coat.g + 40) << "the other animal in its coat colour, tinted with the world";
    EXPECT_LT(coat.g, 110);
}

TEST_F(ScreenshotTest, TheBloodFlashReddensTheEdgesOfTheScreen) {
    const auto script = dir / "bite.txt";
    std::ofstream(script) << "0.1 activate Canvas/Blood true\n";
    // Both shots are taken at 0.3 with the script as the only difference, so the change at the
    // edge comes from the flash.
    SHOOT_OR_SKIP(calm, std::vector<std::string>{kEffects}, 0.3);
    SHOOT_OR_SKIP(bitten, (std::vector<std::string>{kEffects, "--input", script.string()}), 0.3);
    const Rgb before = calm.at(10, 710), after = bitten.at(10, 710), middle = bitten.at(640, 450);
    EXPECT_GT(before.g, before.r) << "green ground without the flash";
    EXPECT_GT(after.r, after.g + 60) << "red at the edge with it";
    // Some red is allowed here: red 120 passes with green 90 and fails with green 80.
    EXPECT_GT(middle.g + 40, middle.r) << "the middle of the view stays readable";
}

TEST_F(ScreenshotTest, CloudsAndABulletShowAsShapes) {
    SHOOT_OR_SKIP(shot, std::vector<std::string>{kEffects}, 0.3);
    const Rgb cloud = shot.at(640, 244), bullet = shot.at(328, 360);
    EXPECT_GT(cloud.r, 220) << "a white cloud 700 m away, not faded into the fog";
    EXPECT_GT(cloud.g, 220);
    EXPECT_GT(bullet.r, bullet.b + 40) << "the copper bullet against the sky, got " << bullet.r << "," << bullet.g
                                       << "," << bullet.b;
}

TEST_F(ScreenshotTest, TheSavedQualityLevelSetsTheDrawDistance) {
    // Each save overwrites the last, so it must stand directly before its own shot.
    save("Quality", 3);
    SHOOT_OR_SKIP(top, std::vector<std::string>{kEffects}, 0.3);
    save("Quality", 0);
    SHOOT_OR_SKIP(lowest, std::vector<std::string>{kEffects}, 0.3);
    // Both names are the same pixel, seen at the top and at the lowest level; only the draw
    // distance decides whether the box or the sky fills it.
    const Rgb near = top.at(640, 350), far = lowest.at(640, 350);
    EXPECT_GT(near.r, near.b + 40) << "the red box 660 m away at the top level, through the fog";
    EXPECT_GT(far.b, far.r) << "beyond the lowest level's draw distance: sky";
}

TEST_F(ScreenshotTest, TheSavedTextSizeScalesTextsAndTheCommandLineOverridesIt) {
    // Counts the magenta pixels around the label that has a rectangle; any found outside this
    // region would belong to the other text.
    auto inLabel = [](const Picture& p) { return p.count(magenta, 300, 0, 980, 260); };
    SHOOT_OR_SKIP(normal, std::vector<std::string>{kEffects}, 0.3);
    save("TextSize", 200);
    SHOOT_OR_SKIP(large, std::vector<std::string>{kEffects}, 0.3);
    // The store still holds 200 here, so a count equal to the normal one proves that the command
    // line wins. The saved value is a percentage, the option a factor.
    SHOOT_OR_SKIP(overridden, (std::vector<std::string>{kEffects, "--text-scale", "1"}), 0.3);
    EXPECT_GT(inLabel(normal), 50) << "the text with a rectangle is drawn";
    // Doubling both width and height gives four times the area; asking for three leaves room for
    // rounding and soft edges.
    EXPECT_GT(inLabel(large), 3 * inLabel(normal)) << "twice the size, about four times the ink";
    EXPECT_EQ(inLabel(overridden), inLabel(normal));
    EXPECT_EQ(normal.count(magenta) - inLabel(normal), 0) << "the text without a rectangle draws nothing";
    EXPECT_EQ(large.count(magenta) - inLabel(large), 0);
}

TEST_F(ScreenshotTest, TheIslandShowsItsWorldAndTheAimAtTheCentre) {
    const auto script = dir / "ok.txt";
    std::ofstream(script) << "0.5 click Canvas/Objective/Ok\n";  // the objective dialog covers the aim
    SHOOT_OR_SKIP(shot, (std::vector<std::string>{"DinoIsland", "--input", script.string()}), 2.0);
    EXPECT_GT(shot.distinctColours(), 50u) << "not a blank picture";
    const Rgb centre = shot.at(640, 360);
    // Either crosshair colour passes. White or yellow fails both cases, since each wants the other
    // two channels below 80.
    const bool red = centre.r > 200 && centre.g < 80 && centre.b < 80;
    const bool green = centre.g > 200 && centre.r < 80 && centre.b < 80;
    EXPECT_TRUE(red || green) << "the crosshair's colour at the centre, got " << centre.r << "," << centre.g << ","
                              << centre.b;
}

TEST_F(ScreenshotTest, TheIslandsThermalButtonInChallengeModeMakesTheAnimalsGlow) {
    const auto script = dir / "thermal.txt";
    // The challenge flag is set at time 0, before the dialog closes and before the thermal call at
    // 1 second.
    std::ofstream(script) << "0 static Game_Controller_GZ1.challenge true\n"
                          << "0.5 click Canvas/Objective/Ok\n"
                          << "1 call GameController LevelsContoller_GZ1.Infra_Active Canvas/Infrared\n";
    SHOOT_OR_SKIP(shot, (std::vector<std::string>{"DinoIsland", "--input", script.string()}), 2.0);
    const Rgb sky = shot.at(640, 20);
    EXPECT_GT(sky.r, sky.b + 60) << "the thermal tint";
    // Counted over the whole picture, so no animal has to stand at a fixed place. The upper bound
    // on blue keeps pure white out.
    const int glowing = shot.count([](Rgb c) { return c.r > 200 && c.g > 180 && c.b > 100 && c.b < 210; });
    EXPECT_GT(glowing, 10) << "see-through animals drawn bright over the tinted island";
}

TEST_F(ScreenshotTest, TheIslandsScopeButtonShowsTheScopesView) {
    const auto script = dir / "scope.txt";
    std::ofstream(script) << "0.5 click Canvas/Objective/Ok\n0.8 click Canvas/ScopeButton\n";
    SHOOT_OR_SKIP(shot, (std::vector<std::string>{"DinoIsland", "--input", script.string()}), 2.0);
    // The left edge at mid height: no HUD plate there.
    const Rgb corner = shot.at(4, 360), beside = shot.at(640 - 380, 360), centre = shot.at(600, 200);
    EXPECT_LT(corner.r + corner.g + corner.b, 10) << "black around the glass";
    EXPECT_LT(beside.r + beside.g + beside.b, 10);
    EXPECT_GT(centre.r + centre.g + centre.b, 150) << "the island through the glass";
}

TEST_F(ScreenshotTest, TheMainMenuIsNotBlank) {
    SHOOT_OR_SKIP(shot, std::vector<std::string>{"DinoMainMenu"}, 1.0);
    EXPECT_GT(shot.distinctColours(), 3u);
}

// With no display and no driver asked for, SDL fell back to a driver that shows nothing and
// the game ran unseen (for ever, without --screenshot). That is no display: exit 3.
TEST_F(ScreenshotTest, NoDisplayAndNoDriverAskedForIsNoDisplay) {
    // A variable that is set but empty counts as unset. The skip inside the loop ends the whole
    // test.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        if (value && *value) GTEST_SKIP() << name << " is set here, so a display may be there";
    }
    env["SDL_VIDEODRIVER"] = "";
    // Launched directly, since shoot() goes through the display fallback and would find the
    // program a display.
    const testing_support::Result r =
        sniper({"play", kView, "--store", store.string(), "--screenshot", "0.2", (dir / "shot.png").string()});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_NE(r.err.find("no "), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "shot.png"));
}

// Where the offscreen driver is missing the tests run under Xvfb: that path on its own.
class XvfbScreenshotTest : public ScreenshotTest {
protected:
    // The base SetUp still has to run, for the environment the driver needs.
    void SetUp() override {
        ScreenshotTest::SetUp();
        forceXvfb();
    }
};

TEST_F(XvfbScreenshotTest, UnderXvfbTheSameSceneIsDrawn) {
    // Checked before the shot, so the skip names the missing tool and not OpenGL.
    if (testing_support::findXvfbRun().empty()) GTEST_SKIP() << "xvfb-run is not installed";
    SHOOT_OR_SKIP(shot, std::vector<std::string>{kView}, 0.5);
    ASSERT_EQ(shot.width, 1280);
    const Rgb sky = shot.at(640, 20), marker = shot.at(128, 648);
    EXPECT_GT(sky.b, sky.r + 30);
    EXPECT_GT(marker.r, 240);
    EXPECT_GT(marker.b, 240);
}

}  // namespace
