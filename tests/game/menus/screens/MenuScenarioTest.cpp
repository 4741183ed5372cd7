// The menus end to end through `sniper run`: a small menu scene (scenes/menu.json) with the
// hunt menu, a level screen of three levels and a shop of three rifles, played by a script.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/SniperProgram.h"

namespace {

const std::string kMenu = std::string(SNIPER_MENU_SCENES) + "/menu.json";
// A first scene: a starter handing over to the program's demo scene through a loader whose
// screen shows for at least 1.5 s.
const std::string kBoot = std::string(SNIPER_MENU_SCENES) + "/boot.json";

class MenuScenario : public testing_support::SniperProgram {
protected:
    void play(const std::string& script, const std::string& scene = kMenu, const std::string& seconds = "20") {
        const auto file = dir / "menu.txt";
        testing_support::writeFile(file, script);
        result = sniper({"run", scene, "--store", store.string(), "--input", file.string(), "--fps", "10", "--seconds",
                         seconds, "--jsonl"});
        std::istringstream in(result.out);
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line);
            if (j.contains("dump")) dumps.push_back(j.at("dump"));
            if (j.contains("log")) log += j.at("log").get<std::string>() + "\n";
        }
    }
    // A member of the object at `path` in dump `n` ("text", "active", "interactable").
    nlohmann::json object(std::size_t n, const std::string& path, const std::string& member) const {
        for (const auto& o : dumps.at(n).at("objects")) {
            if (o.at("path") == path) return o.value(member, nlohmann::json());
        }
        return "no object " + path;
    }

    testing_support::Result result;
    std::vector<nlohmann::json> dumps;
    std::string log;
};

TEST_F(MenuScenario, APlayerPicksALevelBuysARifleAndStartsANewGame) {
    play(
        "0.1 store set Coins 15000\n"
        "0.1 store set Unlocked 1\n"
        "0.2 call Menu Controller MainMenuScript_GZ1.OnPlayButtonClicked\n"
        "0.3 call Canvas/Levels LevelSelection_GZ1.SelectLevel 1\n"
        "0.4 activate Canvas/Shop true\n"
        "0.4 call Canvas/Shop Guns_Selection_GZ1.Select_Gun 1\n"
        "0.5 call Canvas/Shop Guns_Selection_GZ1.buy_Guns\n"
        "0.6 dump\n"
        "4.0 dump\n"
        "4.1 call Menu Controller MainMenuScript_GZ1.OnClickNewGame\n"
        "4.2 dump\n"
        "18.9 dump\n"
        "19.5 dump\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    ASSERT_EQ(dumps.size(), 5u);
    // The level screen opened on the stored progress: levels 0 and 1 open, 2 locked.
    EXPECT_EQ(object(0, "Canvas/Main", "active"), false);
    EXPECT_EQ(object(0, "Canvas/Levels/Level1", "interactable"), true);
    EXPECT_EQ(object(0, "Canvas/Levels/Level2", "interactable"), false);
    EXPECT_EQ(object(0, "Canvas/Levels/Objective", "text"), "Kill With Head Shot ");
    EXPECT_EQ(dumps[0].at("statics").at("GlobalScripts.CurrLevelIndex"), 1);
    // The rifle cost the whole balance; its line shows, then goes 3 s later.
    EXPECT_EQ(dumps[0].at("store").at("ints").at("Coins"), 0);
    EXPECT_EQ(dumps[0].at("store").at("ints").at("Gun1"), 1);
    EXPECT_EQ(object(0, "Canvas/Main/Cash", "text"), "$ 0");
    EXPECT_EQ(object(0, "Canvas/Shop/Purchased", "active"), true);
    EXPECT_EQ(object(1, "Canvas/Shop/Purchased", "active"), false);
    // New game: progress reset at once, the overlay up; the game's island opens 15 s later.
    EXPECT_EQ(dumps[2].at("statics").at("GlobalScripts.CurrLevelIndex"), 0);
    EXPECT_EQ(dumps[2].at("store").at("ints").at("CurrentMission"), 0);
    EXPECT_EQ(object(2, "Canvas/Loading", "active"), true);
    EXPECT_EQ(dumps[3].at("scene"), "menu");
    EXPECT_EQ(dumps[4].at("scene"), "DinoIsland");
}

TEST_F(MenuScenario, TheFirstSceneHandsOverBehindTheLoadingScreenAndItsStarterStays) {
    play("0.5 dump\n2.0 dump\n", kBoot, "2");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0].at("scene"), "boot");
    EXPECT_EQ(object(0, "Loader/Screen", "active"), true);
    EXPECT_LT(object(0, "Loader/Screen/Bar", "fill").get<double>(), 0.5);
    EXPECT_EQ(dumps[1].at("scene"), "demo");
    EXPECT_EQ(object(1, "Boot", "active"), true);
    EXPECT_EQ(object(1, "Loader/Screen", "active"), false);
    EXPECT_EQ(object(1, "Tower", "active"), true);
    EXPECT_NE(log.find("ads: initialise (consent true)"), std::string::npos) << log;
}

}  // namespace
