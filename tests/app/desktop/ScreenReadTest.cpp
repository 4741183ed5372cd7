// Screenshots read as a player reads them: `sniper play --screenshot ... --screen-list` gives the
// picture and the screen layout's list of that frame; at each moment the texts the player
// needs then must be on the list, legible, and really in the picture (the pixels of a text's
// box are not one flat colour).
#include <algorithm>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image.h>
#include <nlohmann/json.hpp>

#include "tests/app/desktop/DisplayFallback.h"

namespace {

struct Shot {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};
    nlohmann::json list;

    int luminance(int x, int y) const {
        const unsigned char* p = pixels.get() + (static_cast<std::size_t>(y) * width + x) * 3;
        return (299 * p[0] + 587 * p[1] + 114 * p[2]) / 1000;
    }
    // The spread of luminance inside a rectangle [left, top, right, bottom].
    int spread(const nlohmann::json& rect) const {
        const int x0 = std::clamp(static_cast<int>(rect[0].get<double>()), 0, width - 1);
        const int y0 = std::clamp(static_cast<int>(rect[1].get<double>()), 0, height - 1);
        const int x1 = std::clamp(static_cast<int>(rect[2].get<double>()), 0, width - 1);
        const int y1 = std::clamp(static_cast<int>(rect[3].get<double>()), 0, height - 1);
        int lo = 255, hi = 0;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                lo = std::min(lo, luminance(x, y));
                hi = std::max(hi, luminance(x, y));
            }
        }
        return hi - lo;
    }
};

class ScreenRead : public testing_support::DesktopProgram {
protected:
    void SetUp() override {
        env["LP_NUM_THREADS"] = "2";
        env["ASAN_OPTIONS"] = "detect_leaks=0";  // the GL driver's own leftovers (see ScreenshotTest)
    }

    // The picture and list of `sniper play SCENE --input SCRIPT --screenshot SECONDS`.
    std::optional<Shot> shoot(const std::string& scene, const std::string& script, double seconds) {
        const std::string png = (dir / "shot.png").string(), json = (dir / "shot.json").string();
        std::vector<std::string> args{"play", scene, "--store", store.string()};
        if (!script.empty()) {
            std::ofstream(dir / "script.txt") << script;
            args.insert(args.end(), {"--input", (dir / "script.txt").string()});
        }
        args.insert(args.end(), {"--screenshot", std::to_string(seconds), png, "--screen-list", json});
        const std::optional<testing_support::Result> ran = play(args, whyNot);
        if (!ran) return std::nullopt;
        EXPECT_EQ(ran->exitCode, 0) << ran->err;
        Shot shot;
        int channels = 0;
        shot.pixels.reset(stbi_load(png.c_str(), &shot.width, &shot.height, &channels, 3));
        std::ifstream in(json);
        if (!shot.pixels || !in) {
            ADD_FAILURE() << "no picture or list: " << ran->err;
            return std::nullopt;
        }
        shot.list = nlohmann::json::parse(in);
        return shot;
    }

    // Every text the player needs: on the list, legible there, and visible in the picture.
    static void expectReadable(const Shot& shot, const std::vector<std::string>& needed) {
        for (const std::string& words : needed) {
            SCOPED_TRACE(words);
            const std::regex pattern(words);
            const nlohmann::json* found = nullptr;
            for (const auto& item : shot.list) {
                if (item.value("kind", "") == "text" && std::regex_match(item.value("text", ""), pattern)) {
                    found = &item;
                    if (item.value("legible", false)) break;
                }
            }
            ASSERT_NE(found, nullptr) << "not drawn";
            EXPECT_TRUE(found->value("legible", false))
                << (*found)["path"] << ": contrast " << (*found)["contrast"] << ", " << (*found)["px"] << " px";
            EXPECT_GT(shot.spread((*found)["rect"]), 60) << (*found)["path"] << ": its box is one flat colour";
        }
    }

    std::string whyNot;
};

#define SHOT_OR_SKIP(shot, scene, script, seconds)                                \
    auto shot##Taken = shoot(scene, script, seconds);                             \
    if (!shot##Taken) {                                                           \
        if (HasFailure()) return;                                                 \
        GTEST_SKIP() << "no OpenGL 3.3 core context on this machine: " << whyNot; \
    }                                                                             \
    const Shot& shot = *shot##Taken

TEST_F(ScreenRead, TheMainMenuAndTheLevelSelectionRead) {
    SHOT_OR_SKIP(menu, "DinoMainMenu", "", 1.0);
    expectReadable(menu, {"HUNT", "MISSIONS", "EXIT"});
    SHOT_OR_SKIP(levels, "DinoMainMenu", "0.5 click Canvas/Main/Modes/Hunt\n", 1.5);
    expectReadable(levels, {"SELECT LEVEL", "1", "2", "60", "LOCKED", "BACK"});
}

TEST_F(ScreenRead, ALevelStartsWithItsObjectiveThenTheClockAndTheKills) {
    SHOT_OR_SKIP(start, "DinoIsland", "", 3.0);
    expectReadable(start, {"OBJECTIVE", "Hunt down .*Stag.*", "OK"});
    SHOT_OR_SKIP(hunting, "DinoIsland", "0.5 click Canvas/Objective/Ok\n", 1.5);
    expectReadable(hunting, {"TIME", "[0-9]:[0-9]{2}", "KILLS", "0/2", "PAUSE", "SCOPE"});
}

TEST_F(ScreenRead, PauseAndFailureShowTheirTitlesAndButtons) {
    SHOT_OR_SKIP(paused, "DinoIsland", "0.5 click Canvas/Objective/Ok\n1.0 click Canvas/Pause\n", 1.5);
    expectReadable(paused, {"PAUSED", "RESUME", "HOME"});
    // The level's two minutes run out a hundred times faster.
    SHOT_OR_SKIP(failed, "DinoIsland", "0.5 click Canvas/Objective/Ok\n0.6 timescale 100\n", 3.0);
    expectReadable(failed, {"LEVEL FAILED", "TIME UP", "RESTART"});
}

}  // namespace
