// `sniper play` sound end to end through OpenAL Soft: its wave backend (ALSOFT_DRIVERS=wave and
// a configuration naming the file) stands in for a sound card and writes what a player would
// hear, in stereo, to a WAV file, which is read back.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/desktop/DisplayFallback.h"

namespace {

// Plays a scene briefly while OpenAL Soft writes its output to a WAV file, then measures the
// samples. SetUp points the library at that file, run() launches the game and returns what heard()
// parses, and the tests compare loudness between channels, distances and settings. An empty
// optional from run() means no display, with the reason in skipped. An empty recording would pass
// as silence, so the tests that expect quiet first check that samples exist.
struct Heard {
    std::vector<float> left, right;  // -1..1
    // Root mean square: samples alternating between 0.5 and -0.5 give 0.5. An empty channel gives
    // 0 instead of a division by zero.
    double level(const std::vector<float>& channel) const {
        double sum = 0.0;
        for (float s : channel) sum += static_cast<double>(s) * s;
        return channel.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(channel.size()));
    }
    // Counts samples, not frames, so a moment loud on both sides counts twice. The threshold is
    // about 1638 on the 16-bit scale.
    long loud() const {
        return std::count_if(left.begin(), left.end(), [](float s) { return std::abs(s) > 0.05f; }) +
               std::count_if(right.begin(), right.end(), [](float s) { return std::abs(s) > 0.05f; });
    }
};

class SoundTest : public testing_support::DesktopProgram {
protected:
    void SetUp() override {
        // Stereo int16 is the 4-byte frame that heard() assumes. Dither would add noise to
        // silence, which the quiet scene requires to be exactly zero. The temporary stream closes
        // at the end of the statement, so the file is complete before the game starts.
        std::ofstream(dir / "alsoft.conf")
            << "[general]\nchannels = stereo\nsample-type = int16\nhrtf = false\ndither = false\n"
            << "[wave]\nfile = " << (dir / "heard.wav").string() << "\n";
        env["ALSOFT_CONF"] = (dir / "alsoft.conf").string();
        env["ALSOFT_DRIVERS"] = "wave";
        env["ASAN_OPTIONS"] = "detect_leaks=0";  // the GL driver's leftovers, see ScreenshotTest.cpp
    }

    // The 16-bit stereo samples of the WAV file the wave backend wrote, or nothing.
    Heard heard() {
        std::ifstream in(dir / "heard.wav", std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Heard h;
        std::size_t at = 12;  // past "RIFF", the size and "WAVE": chunk after chunk
        // A chunk header is a 4-byte name and a 4-byte size. A missing file leaves no bytes, so
        // the loop never runs and the result is empty.
        while (at + 8 <= bytes.size()) {
            std::uint32_t size = 0;
            std::memcpy(&size, bytes.data() + at + 4, 4);
            if (std::string(bytes.data() + at, 4) != "data") {
                // A 16-byte chunk at 12 puts the next header at 36.
                at += 8 + size;
                continue;
            }
            // The stated size is capped by the bytes really there, and the division drops a
            // partial frame: 10 bytes give 2 frames.
            const std::size_t frames = std::min<std::size_t>(size, bytes.size() - at - 8) / 4;
            for (std::size_t i = 0; i < frames; ++i) {
                std::int16_t lr[2];
                std::memcpy(lr, bytes.data() + at + 8 + i * 4, 4);
                // Dividing by 32768 maps the lowest sample to exactly -1 and the highest to just
                // under 1.
                h.left.push_back(lr[0] / 32768.0f);
                h.right.push_back(lr[1] / 32768.0f);
            }
            break;
        }
        return h;
    }

    std::optional<Heard> run(std::vector<std::string> args) {
        std::string whyNot;
        args.insert(args.end(), {"--store", store.string(), "--bench", "1"});
        args.insert(args.begin(), "play");
        const std::optional<testing_support::Result> ran = play(args, whyNot);
        if (!ran) {
            skipped = whyNot;
            return std::nullopt;
        }
        EXPECT_EQ(ran->exitCode, 0) << ran->err;
        // Read at once, because the next run in the same test writes to the same file.
        return heard();
    }
    std::string skipped;
    const std::string scenes = SNIPER_DESKTOP_TEST_SCENES;
};

TEST_F(SoundTest, APlayingSourceIsHeardAndSilenceWithoutOne) {
    const std::optional<Heard> withShot = run({scenes + "/sound.json"});
    if (!withShot) GTEST_SKIP() << "no OpenGL 3.3 core context on this machine: " << skipped;
    ASSERT_FALSE(withShot->left.empty()) << "the wave backend wrote nothing";
    EXPECT_GT(withShot->loud(), 1000) << "the looping shot is heard";

    const std::optional<Heard> quiet = run({scenes + "/view.json"});
    // A display worked for the first run, so its absence now is a failure and not a skip.
    ASSERT_TRUE(quiet.has_value());
    ASSERT_FALSE(quiet->left.empty());
    EXPECT_EQ(quiet->loud(), 0);
    EXPECT_EQ(quiet->level(quiet->left) + quiet->level(quiet->right), 0.0);
}

TEST_F(SoundTest, ACallIsHeardFromItsSideAndFainterFromAfar) {
    const std::optional<Heard> left = run({scenes + "/sound-left.json"});
    if (!left) GTEST_SKIP() << "no OpenGL 3.3 core context on this machine: " << skipped;
    const std::optional<Heard> right = run({scenes + "/sound-right.json"});
    const std::optional<Heard> far = run({scenes + "/sound-far.json"});
    ASSERT_TRUE(right && far);
    EXPECT_GT(left->level(left->left), 4.0 * left->level(left->right)) << "12 m to the left";
    EXPECT_GT(right->level(right->right), 4.0 * right->level(right->left)) << "12 m to the right";
    // Ten times the distance must cost at least a factor of three in level.
    EXPECT_GT(left->level(left->left), 3.0 * far->level(far->left)) << "120 m away it is fainter";
    EXPECT_GT(far->level(far->left), 0.0) << "but still heard";
}

TEST_F(SoundTest, TheSettingsSoundSwitchSilencesTheGame) {
    const auto script = dir / "mute.txt";
    std::ofstream(script) << "0 call Settings SettingPanel.Soundfun\n";
    const std::optional<Heard> muted = run({scenes + "/sound.json", "--input", script.string()});
    if (!muted) GTEST_SKIP() << "no OpenGL 3.3 core context on this machine: " << skipped;
    ASSERT_FALSE(muted->left.empty()) << "the wave backend wrote nothing";
    // The bound covers both channels together, so it allows 2000 frames that are loud on both
    // sides.
    EXPECT_LT(muted->loud(), 4000) << "at most the first frame's worth before the switch";
}

}  // namespace
