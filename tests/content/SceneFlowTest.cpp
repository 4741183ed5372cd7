// The scenes manifest as the game walks it: the first scene hands over to the main menu, and
// build index 5, which the main menu's start-scene operations open, is the island.
#include <string>

#include <gtest/gtest.h>

#include "tests/content/IslandRun.h"

namespace {

class SceneFlow : public content_tests::IslandRun {
protected:
    // Writes the script to a file, runs the scene through the sniper command and reads its JSON
    // lines back. Objects with a "dump" key are appended to dumps in output order; nothing here
    // clears it, so a second call in one test would add to the first.
    void runScene(const std::string& scene, const std::string& script, double seconds) {
        const auto file = dir / "flow.txt";
        // The temporary stream closes at the end of this statement, so the script is on disk
        // before the command reads it.
        std::ofstream(file) << script;
        result = sniper({"run", scene, "--store", store.string(), "--input", file.string(), "--seconds",
                         std::to_string(seconds), "--jsonl"});
        std::istringstream lines(result.out);
        for (std::string line; std::getline(lines, line);) {
            auto j = nlohmann::json::parse(line);
            if (j.contains("dump")) dumps.push_back(j.at("dump"));
        }
    }
};

TEST_F(SceneFlow, TheFirstSceneOpensTheMainMenuAndKeepsItsStarter) {
    // Dumps at 0.1 s and 4 s land on either side of the scene change, inside the 4.5 s run.
    runScene("0", "0.1 dump Starter\n4 dump Starter\n", 4.5);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0].at("scene"), "Start");
    EXPECT_EQ(dumps[1].at("scene"), "DinoMainMenu");
    ASSERT_EQ(dumps[1].at("components").at("Starter").size(), 1u);
    EXPECT_EQ(dumps[1].at("components").at("Starter").at(0).at("fields").at("sceneName"), "DinoMainMenu");
}

TEST_F(SceneFlow, BuildIndexFiveIsTheIslandWithItsHunt) {
    runScene("3", "0.5 load 5\n2 dump\n", 2.5);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0].at("scene"), "DinoIsland");
    EXPECT_EQ(dumps[0].at("statics").at("LevelsContoller_GZ1.instance"), "GameController");
}

}  // namespace
