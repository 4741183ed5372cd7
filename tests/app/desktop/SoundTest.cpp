// `sniper play` sound end to end: SDL's disk audio driver stands in for a sound card and
// writes what the program mixed to a file, which is read back.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/desktop/DisplayFallback.h"

namespace {

class SoundTest : public testing_support::DesktopProgram {
protected:
    void SetUp() override {
        env["SDL_AUDIODRIVER"] = "disk";
        env["SDL_DISKAUDIOFILE"] = (dir / "mixed.raw").string();
        env["ASAN_OPTIONS"] = "detect_leaks=0";  // the GL driver's leftovers, see ScreenshotTest.cpp
    }

    // The mixed samples (mono 32-bit float), or empty.
    std::vector<float> mixed() {
        std::ifstream in(dir / "mixed.raw", std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<float> out(bytes.size() / sizeof(float));
        std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
        return out;
    }
};

TEST_F(SoundTest, APlayingSourceIsHeardAndSilenceWithoutOne) {
    const std::string scenes = SNIPER_DESKTOP_TEST_SCENES;
    std::string whyNot;
    const std::optional<testing_support::Result> ran =
        play({"play", scenes + "/sound.json", "--store", store.string(), "--bench", "1"}, whyNot);
    if (!ran) GTEST_SKIP() << "no OpenGL 3.3 core context on this machine: " << whyNot;
    ASSERT_EQ(ran->exitCode, 0) << ran->err;
    const std::vector<float> withShot = mixed();
    ASSERT_FALSE(withShot.empty()) << "the disk driver wrote nothing";
    const auto loud = std::count_if(withShot.begin(), withShot.end(), [](float s) { return std::abs(s) > 0.05f; });
    EXPECT_GT(loud, 1000) << "the looping shot is mixed";

    const std::optional<testing_support::Result> quiet =
        play({"play", scenes + "/view.json", "--store", store.string(), "--bench", "1"}, whyNot);
    ASSERT_TRUE(quiet.has_value()) << whyNot;
    ASSERT_EQ(quiet->exitCode, 0) << quiet->err;
    const std::vector<float> silence = mixed();
    EXPECT_TRUE(std::all_of(silence.begin(), silence.end(), [](float s) { return s == 0.0f; }));
}

TEST_F(SoundTest, TheSettingsSoundSwitchSilencesTheGame) {
    const auto script = dir / "mute.txt";
    std::ofstream(script) << "0 call Settings SettingPanel.Soundfun\n";
    std::string whyNot;
    const std::string scenes = SNIPER_DESKTOP_TEST_SCENES;
    const std::optional<testing_support::Result> ran =
        play({"play", scenes + "/sound.json", "--store", store.string(), "--input", script.string(), "--bench", "1"},
             whyNot);
    if (!ran) GTEST_SKIP() << "no OpenGL 3.3 core context on this machine: " << whyNot;
    ASSERT_EQ(ran->exitCode, 0) << ran->err;
    const std::vector<float> muted = mixed();
    ASSERT_FALSE(muted.empty()) << "the disk driver wrote nothing";
    const auto loud = std::count_if(muted.begin(), muted.end(), [](float s) { return std::abs(s) > 0.05f; });
    EXPECT_LT(loud, 2000) << "at most the first frame's worth before the switch";
}

}  // namespace
