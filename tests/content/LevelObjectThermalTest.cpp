// Thermal mode in the levels the level manager builds (15 to 59): the organ of the level's
// block is marked on every animal its level object spawned, and the animals turn see-through.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/content/IslandRun.h"

namespace {

struct ThermalCase {
    const char* name;
    int level;
    std::vector<std::string> markers;  // the marker of each animal's organ, by path
    std::vector<std::string> unmarked;
    int animals;  // how many the level object spawns
};

class LevelObjectThermal : public content_tests::IslandRun, public testing::WithParamInterface<ThermalCase> {
protected:
    // Every dumped object at `path` (animals of one species share their name).
    static std::vector<nlohmann::json> all(const nlohmann::json& dump, const std::string& path) {
        std::vector<nlohmann::json> out;
        for (const auto& o : dump.at("objects")) {
            if (o.at("path") == path) out.push_back(o);
        }
        return out;
    }
};

TEST_P(LevelObjectThermal, MarksTheOrganOfEveryAnimal) {
    const ThermalCase& c = GetParam();
    const std::string script = "0 static GlobalScripts.CurrLevelIndex " + std::to_string(c.level) +
                               "\n0 static Game_Controller_GZ1.challenge true\n0.1 load DinoIsland\n"
                               "1 click Canvas/Objective/Ok\n1.5 click Canvas/Infrared\n2 dump SkinnedMeshRenderer\n";
    play(script, 2.2, 30);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    ASSERT_EQ(dumps.size(), 1u);
    const auto& dump = dumps[0];
    EXPECT_EQ(countLog("LevelsContoller_GZ1: 0 organ markers for 3 animals; the missing markers are skipped"), 0);
    int marked = 0;
    for (const auto& path : c.markers) {
        for (const auto& o : all(dump, path)) {
            EXPECT_EQ(o.at("inHierarchy"), true) << path;
            ++marked;
        }
    }
    EXPECT_EQ(marked, c.animals);
    for (const auto& path : c.unmarked) {
        for (const auto& o : all(dump, path)) EXPECT_EQ(o.at("inHierarchy"), false) << path;
    }
    int seeThrough = 0;
    for (const auto& skin : dump.at("components").at("SkinnedMeshRenderer")) {
        if (skin.at("inHierarchy") == true && skin.at("fields").at("material") == "thermal") ++seeThrough;
    }
    EXPECT_EQ(seeThrough, c.animals);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelObjectThermal,
                         testing::Values(
                             // Level 15: 1 stag, 1 bear and 1 zebra, a heart level.
                             ThermalCase{"HeartsOnLevel15",
                                         15,
                                         {"Stag/Heart/Marker", "Bear/Heart/Marker", "Zebra/Heart/Marker"},
                                         {"Stag/LungAnim/Marker", "Stag/Head/Brain Prefeb/Marker"},
                                         3},
                             // Level 25: 2 lions, 2 stags, 1 wolf and 2 boars, a brain level, more animals than the
                             // level manager's own count of 3.
                             ThermalCase{"BrainsOnLevel25",
                                         25,
                                         {"Lion/Head/Brain Prefeb/Marker", "Stag/Head/Brain Prefeb/Marker",
                                          "Wolf/Head/Brain Prefeb/Marker", "Boar/Head/Brain Prefeb/Marker"},
                                         {"Lion/Heart/Marker", "Boar/LungAnim/Marker"},
                                         7}),
                         [](const testing::TestParamInfo<ThermalCase>& p) { return std::string(p.param.name); });

}  // namespace
