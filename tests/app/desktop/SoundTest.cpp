// `sniper play` sound end to end: SDL's disk audio driver stands in for a sound card and
// writes what the program mixed to a file, which is read back.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/SniperProgram.h"

namespace {

class SoundTest : public testing_support::SniperProgram {
protected:
    void SetUp() override {
        env["SDL_VIDEODRIVER"] = "offscreen";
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
    const testing_support::Result r =
        sniper({"play", scenes + "/sound.json", "--store", store.string(), "--bench", "1"});
    if (r.exitCode == 3) GTEST_SKIP() << "no OpenGL 3.3 core context through SDL's offscreen video driver: " << r.err;
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<float> withShot = mixed();
    ASSERT_FALSE(withShot.empty()) << "the disk driver wrote nothing";
    const auto loud = std::count_if(withShot.begin(), withShot.end(), [](float s) { return std::abs(s) > 0.05f; });
    EXPECT_GT(loud, 1000) << "the looping shot is mixed";

    const testing_support::Result quiet =
        sniper({"play", scenes + "/view.json", "--store", store.string(), "--bench", "1"});
    ASSERT_EQ(quiet.exitCode, 0) << quiet.err;
    const std::vector<float> silence = mixed();
    EXPECT_TRUE(std::all_of(silence.begin(), silence.end(), [](float s) { return s == 0.0f; }));
}

}  // namespace
