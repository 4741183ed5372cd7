// The island's missions played through the program: a mission won with the fire button, its
// reward paid into the save and the next mission opened, and a mission lost to bites.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/content/IslandRun.h"

namespace {

class MissionPlay : public content_tests::IslandRun {
protected:
    // The island as the mission menu's PLAY leaves it: missions chosen, mission `number` picked.
    static std::string missionStart(int number) {
        return "0 static MIslandMode.missions true\n0 static MGameManager.MissionNumber " + std::to_string(number) +
               "\n0.1 load DinoIsland\n";
    }
    const nlohmann::json& dumpAt(double t) const {
        for (const auto& d : dumps) {
            if (d.at("t").get<double>() == t) return d;
        }
        ADD_FAILURE() << "no dump at " << t;
        return dumps.front();
    }
    static nlohmann::json health(const nlohmann::json& dump) {
        return dump.at("components").at("MPlayerHealth").at(0).at("fields").at("playerHealth");
    }
    bool logged(const std::string& line) const { return countLog(line) > 0; }

    // Like play, from another scene.
    void playFrom(const std::string& scene, const std::string& script, double seconds) {
        const auto file = dir / "mission.txt";
        std::ofstream(file) << script;
        result = sniper({"run", scene, "--store", store.string(), "--input", file.string(), "--seconds",
                         std::to_string(seconds), "--jsonl"});
        std::istringstream lines(result.out);
        for (std::string line; std::getline(lines, line);) {
            auto j = nlohmann::json::parse(line);
            if (j.contains("dump")) dumps.push_back(j.at("dump"));
            if (j.contains("log")) logs.push_back(j.at("log").get<std::string>());
        }
    }
};

TEST_F(MissionPlay, TheMissionMenuHandsOverToTheMissionAndHomeBackToTheHunts) {
    playFrom("DinoMainMenu",
             "0.5 click Canvas/Main/Modes/Missions\n2 click Canvas/Selection/Career\n"
             "2.5 click Canvas/Selection/Missions/Mission1\n4 click Canvas/Selection/RiflePanel/Play\n7 dump\n"
             "8 click Mission Canvas/OnFoot/Pause\n8.5 dump\n9 click Mission Canvas/PauseDialog/Home\n12 dump\n",
             12.2);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    ASSERT_EQ(dumps.size(), 3u);

    const auto& island = dumps[0];
    EXPECT_EQ(island.at("scene"), "DinoIsland");
    EXPECT_EQ(island.at("statics").at("MIslandMode.missions"), true);
    EXPECT_EQ(island.at("statics").at("MGameController.Instance"), "Mission Controller");
    EXPECT_EQ(island.at("statics").at("LevelsContoller_GZ1.instance"), nullptr);
    EXPECT_EQ(object(island, "GameController", "inHierarchy"), false);
    EXPECT_EQ(object(island, "Player", "inHierarchy"), false);
    EXPECT_EQ(object(island, "Missions/Mission 1", "active"), true);
    EXPECT_EQ(object(island, "Mission Canvas/OnFoot2/KillCount", "text"), "0/2");
    EXPECT_EQ(island.at("timeScale"), 1.0);  // no hunt timer froze it

    EXPECT_EQ(object(dumps[1], "Mission Canvas/PauseDialog", "inHierarchy"), true);
    EXPECT_EQ(dumps[1].at("timeScale"), 0.0);

    const auto& menu = dumps[2];
    EXPECT_EQ(menu.at("scene"), "DinoMainMenu");
    EXPECT_EQ(menu.at("timeScale"), 1.0);
    EXPECT_EQ(menu.at("statics").at("MIslandMode.missions"), false);  // the next island visit is a hunt
}

TEST_F(MissionPlay, TheFirstMissionWonPaysItsRewardAndOpensTheSecond) {
    // Mission 1: two deer (100 health) walking loops 45 to 50 m ahead; one body shot each. The
    // last shot is the rifle's slow bullet view, so the kill comes late; the dialog 3 s after it.
    std::string script = missionStart(0);
    script += "1 dump\n";
    script += content_tests::shootAt(2, "M1 Deer 1/Body");
    script += content_tests::shootAt(7, "M1 Deer 2/Body");
    script += "18.5 dump\n20 dump\n20.5 click Mission Canvas/CompleteDialog/Next\n21 dump\n";
    play(script, 21.2);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    ASSERT_EQ(dumps.size(), 4u);

    const auto& start = dumpAt(1);
    EXPECT_TRUE(logged("MIslandMode: the island plays a mission"));
    EXPECT_TRUE(logged("Two deer graze at the edge of the clearing. Hunt them both before they notice you."));
    EXPECT_EQ(object(start, "Mission Canvas/OnFoot2/KillCount", "text"), "0/2");
    EXPECT_EQ(object(start, "GameController", "inHierarchy"), false);  // no hunt level runs
    EXPECT_EQ(start.at("statics").at("GamePlay_UI_Handler_GZ1.instance"), nullptr);
    EXPECT_EQ(object(start, "M1 Deer 1", "inHierarchy"), true);

    const auto& killed = dumpAt(18.5);  // both down, the dialog on its way
    EXPECT_EQ(object(killed, "Mission Canvas/OnFoot2/KillCount", "text"), "2/2");
    EXPECT_EQ(object(killed, "Mission Canvas/CompleteDialog", "inHierarchy"), false);
    EXPECT_TRUE(logged("Mission Completed"));
    const int shotAwards = storeInt(killed, "Coins");

    const auto& won = dumpAt(20);
    EXPECT_EQ(object(won, "Mission Canvas/CompleteDialog", "inHierarchy"), true);
    EXPECT_EQ(object(won, "Missions/Mission 1", "active"), false);
    EXPECT_EQ(storeInt(won, "Coins"), shotAwards + 500);
    EXPECT_EQ(storeInt(won, "UnlockedMissions"), 1);
    EXPECT_EQ(won.at("statics").at("MGameManager.MissionNumber"), 1);

    const auto& next = dumpAt(21);
    EXPECT_EQ(object(next, "Mission Canvas/CompleteDialog", "inHierarchy"), false);
    EXPECT_EQ(object(next, "Missions/Mission 2", "active"), true);
    EXPECT_EQ(object(next, "Mission Canvas/OnFoot2/KillCount", "text"), "0/3");
    EXPECT_EQ(object(next, "M2 Wolf 1", "inHierarchy"), true);
    EXPECT_TRUE(logged("A pack of wolves circles the clearing. Kill three wolves before they bite."));
}

TEST_F(MissionPlay, AMissionIsLostToBites) {
    // Mission 2: three wolves 35 m ahead notice the player at their first footstep check, run
    // at it and bite for 50 each; a player at 100 health falls to the second bite.
    std::string script = missionStart(1) + "10 dump MPlayerHealth\n16 dump MPlayerHealth\n20 dump MPlayerHealth\n";
    play(script, 20.2, 30);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    ASSERT_EQ(dumps.size(), 3u);

    const auto& hunting = dumpAt(10);
    EXPECT_EQ(health(hunting), 100.0);
    EXPECT_EQ(object(hunting, "M2 Wolf 1", "inHierarchy"), true);
    EXPECT_EQ(object(hunting, "Mission Canvas/FailedDialog", "inHierarchy"), false);

    const auto& bitten = dumpAt(16);
    EXPECT_LE(health(bitten).get<double>(), 0.0);
    EXPECT_EQ(object(bitten, "Mission Canvas/OnFoot2/Health/Fill", "fill"), 0.0);
    EXPECT_EQ(object(bitten, "Mission Canvas/BloodImage", "inHierarchy"), true);
    EXPECT_EQ(object(bitten, "Mission Canvas/FailedDialog", "inHierarchy"), true);
    for (const char* wolf : {"M2 Wolf 1", "M2 Wolf 2", "M2 Wolf 3"}) {
        EXPECT_EQ(object(bitten, wolf, "inHierarchy"), nullptr) << wolf << " removed at the player's death";
    }
    EXPECT_EQ(object(bitten, "Mission Canvas/OnFoot2/KillCount", "text"), "0/3");

    const auto& after = dumpAt(20);  // the flash pulses for 3 s; nothing paid, nothing opened
    EXPECT_EQ(object(after, "Mission Canvas/BloodImage", "inHierarchy"), false);
    EXPECT_EQ(object(after, "Mission Canvas/FailedDialog", "inHierarchy"), true);
    EXPECT_EQ(storeInt(after, "Coins"), 0);
    EXPECT_EQ(storeInt(after, "UnlockedMissions"), 0);
}

TEST_F(MissionPlay, TheParkedDroneStaysWhereItWasPut) {
    // The drone stands 7 m from the start on the slope. Without friction it slid into the
    // boarding area and out again, and DRIVE came and went with nobody moving.
    play(missionStart(0) + "30 dump\n", 30.2, 30);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(countLog("Player Enter"), 0);
    EXPECT_EQ(countLog("Player Exit"), 0);
    EXPECT_EQ(object(dumps[0], "Mission Canvas/DriveButton", "inHierarchy"), false);
}

}  // namespace
