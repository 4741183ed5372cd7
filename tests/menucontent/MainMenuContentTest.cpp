// The game's main menu ("DinoMainMenu", content/scenes/mainmenu.json) played end to end: the
// real program runs the real content, a scenario script taps the widgets a player taps, and
// the dumps show what the player would see and what the save holds.
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/app/SniperProgram.h"

namespace {

using nlohmann::json;
using Save = std::vector<std::pair<std::string, int>>;

class MainMenuRun : public testing_support::SniperProgram {
protected:
    // Writes the save the menu opens on (a save set before the scene starts, as a player's
    // earlier runs leave it).
    void prepare(const Save& save) {
        for (const auto& [key, value] : save) {
            const auto r = sniper({"save", "--store", store.string(), "set", key, std::to_string(value)});
            ASSERT_EQ(r.exitCode, 0) << r.err;
        }
    }

    void play(const std::string& script, const std::string& seconds, const std::string& fps,
              std::vector<std::string> extra = {}) {
        dumps.clear();
        logs.clear();
        const auto file = dir / "menu.txt";
        testing_support::writeFile(file, script);
        std::vector<std::string> args{"run",       "DinoMainMenu", "--store", store.string(),
                                      "--input",   file.string(),  "--fps",   fps,
                                      "--seconds", seconds,        "--jsonl"};
        args.insert(args.end(), extra.begin(), extra.end());
        result = sniper(args);
        std::istringstream lines(result.out);
        for (std::string line; std::getline(lines, line);) {
            auto j = json::parse(line);
            if (j.contains("dump")) dumps.push_back(j.at("dump"));
            if (j.contains("log")) logs.push_back(j.at("log").get<std::string>());
        }
    }

    // A member of the object at `path` in dump `n` ("text", "active", "interactable", "fill");
    // null when the object or the member is absent.
    json object(std::size_t n, const std::string& path, const std::string& member) const {
        for (const auto& o : dumps.at(n).at("objects")) {
            if (o.at("path") == path) return o.value(member, json());
        }
        return json();
    }
    bool exists(std::size_t n, const std::string& path) const {
        for (const auto& o : dumps.at(n).at("objects")) {
            if (o.at("path") == path) return true;
        }
        return false;
    }
    json storeInt(std::size_t n, const std::string& key) const {
        const auto& ints = dumps.at(n).at("store").at("ints");
        return ints.contains(key) ? ints.at(key) : json();
    }
    json statik(std::size_t n, const std::string& name) const { return dumps.at(n).at("statics").at(name); }
    bool logged(const std::string& line) const {
        for (const auto& l : logs) {
            if (l == line) return true;
        }
        return false;
    }
    std::string allLogs() const {
        std::string out;
        for (const auto& l : logs) out += l + "\n";
        return out;
    }

    testing_support::Result result;
    std::vector<json> dumps;
    std::vector<std::string> logs;
};

const std::string kLevels = "Canvas/Levels/Grid/Level";
const std::string kMode = "Canvas/Main/Modes/";

// ---- the start state -----------------------------------------------------------------------

struct StartCase {
    const char* name;
    Save save;
    const char* coinLine;
    int lastOpen;        // highest open level of the hunt level screen
    bool forestOpen;     // mode cards: the environment levels and the boss hunts open above 5,
    bool classicOpen;    // the classic levels above 9
    int unlockedStored;  // "Unlocked" once the level screen has opened (-1: absent)
};

class MainMenuStart : public MainMenuRun, public testing::WithParamInterface<StartCase> {};

TEST_P(MainMenuStart, TheMenuShowsTheCoinsTheOpenModesAndTheOpenLevels) {
    const StartCase& c = GetParam();
    prepare(c.save);
    play(
        "0.5 dump\n"
        "1 click Canvas/Main/Modes/Hunt\n"
        "1.5 dump\n",
        "2", "10");
    ASSERT_EQ(result.exitCode, 0) << result.err << allLogs();
    ASSERT_EQ(dumps.size(), 2u);

    EXPECT_EQ(dumps[0].at("scene"), "DinoMainMenu");
    EXPECT_EQ(dumps[0].at("timeScale"), 1.0);
    EXPECT_EQ(object(0, "Canvas/Main/Cash", "text"), c.coinLine);
    EXPECT_EQ(object(0, "Canvas/Main", "active"), true);
    EXPECT_EQ(object(0, "Canvas/Levels", "active"), false);
    EXPECT_EQ(object(0, kMode + "Hunt/Veil", "active"), false) << "the hunt levels are always open";
    EXPECT_EQ(object(0, kMode + "Forest/Veil", "active"), !c.forestOpen);
    EXPECT_EQ(object(0, kMode + "Forest/Locked", "active"), !c.forestOpen);
    EXPECT_EQ(object(0, kMode + "Boss/Veil", "active"), !c.forestOpen);
    EXPECT_EQ(object(0, kMode + "Missions/Veil", "active"), false) << "the missions are always open";
    EXPECT_EQ(object(0, kMode + "Classic/Veil", "active"), !c.classicOpen);
    // A locked card takes no press; the one the progress opened does.
    EXPECT_EQ(object(0, kMode + "Forest", "interactable"), c.forestOpen);
    EXPECT_EQ(object(0, kMode + "Boss", "interactable"), c.forestOpen);
    EXPECT_EQ(object(0, kMode + "Classic", "interactable"), c.classicOpen);
    EXPECT_EQ(object(0, kMode + "Hunt", "interactable"), true);
    EXPECT_EQ(storeInt(0, "ModeOpen"), 1);

    // The tap on the hunt card opened the level screen: sixty levels, 0..lastOpen open.
    EXPECT_EQ(object(1, "Canvas/Main", "active"), false);
    EXPECT_EQ(object(1, "Canvas/Levels", "active"), true);
    EXPECT_EQ(object(1, "Canvas/Levels/Back", "active"), true);
    EXPECT_EQ(object(1, "Canvas/Levels/Start", "active"), false) << "no level picked yet";
    EXPECT_TRUE(exists(1, kLevels + "59"));
    EXPECT_FALSE(exists(1, kLevels + "60"));
    for (int level : {0, c.lastOpen, c.lastOpen + 1, 59}) {
        if (level > 59) continue;
        const bool open = level <= c.lastOpen;
        const std::string path = kLevels + std::to_string(level);
        EXPECT_EQ(object(1, path, "interactable"), open) << path;
        EXPECT_EQ(object(1, path + "/Lock", "active"), !open) << path;
        EXPECT_EQ(object(1, path + "/Open", "active"), open) << path;
        EXPECT_EQ(object(1, path + "/Frame", "active"), false) << path;
    }
    if (c.unlockedStored < 0) {
        EXPECT_EQ(storeInt(1, "Unlocked"), json());
    } else {
        EXPECT_EQ(storeInt(1, "Unlocked"), c.unlockedStored);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Saves, MainMenuStart,
    testing::Values(StartCase{"FreshSave", {}, "$ 0", 0, false, false, -1},
                    StartCase{"SixLevelsBehind", {{"Coins", 250}, {"Unlocked", 6}}, "$ 250", 6, true, false, 6},
                    StartCase{"TenLevelsBehind", {{"Unlocked", 10}}, "$ 0", 10, true, true, 10},
                    StartCase{"PastTheLastLevel", {{"Coins", 9}, {"Unlocked", 100}}, "$ 9", 59, true, true, 59}),
    [](const testing::TestParamInfo<StartCase>& p) { return std::string(p.param.name); });

// ---- level 0 picked and started ----------------------------------------------------------------

TEST_F(MainMenuRun, LevelZeroIsPickedTheRifleTakenAndTheIslandLoadsBehindTheBar) {
    play(
        "1 click Canvas/Main/Modes/Hunt\n"
        "1.5 click Canvas/Levels/Grid/Level1\n"
        "1.6 dump\n"
        "2 click Canvas/Levels/Grid/Level0\n"
        "2.1 dump\n"
        "2.5 click Canvas/Levels/Start\n"
        "2.6 dump\n"
        "3 click Canvas/Shop/Select\n"
        "3.1 dump\n"
        "7.2 dump\n"
        "13 dump\n",
        "13.5", "60");
    ASSERT_EQ(result.exitCode, 0) << result.err << allLogs();
    ASSERT_EQ(dumps.size(), 6u);

    // A locked level takes no tap: nothing picked, no start button.
    EXPECT_EQ(object(0, "Canvas/Levels/Objective", "text"), "");
    EXPECT_EQ(object(0, "Canvas/Levels/Start", "active"), false);
    EXPECT_EQ(object(0, kLevels + "1/Frame", "active"), false);

    // Level 0: its highlight, its objective line and the start button.
    EXPECT_EQ(statik(1, "GlobalScripts.CurrLevelIndex"), 0);
    EXPECT_EQ(object(1, kLevels + "0/Frame", "active"), true);
    EXPECT_EQ(object(1, "Canvas/Levels/Objective", "text"), "Aim for the Body");
    EXPECT_EQ(object(1, "Canvas/Levels/Start", "active"), true);

    // Start opens the rifle shop on the rifle that is always owned.
    EXPECT_EQ(object(2, "Canvas/Shop", "active"), true);
    EXPECT_EQ(object(2, "Canvas/Shop/Models/Hunter", "inHierarchy"), true);
    EXPECT_EQ(object(2, "Canvas/Shop/Stats0", "active"), true);
    EXPECT_EQ(object(2, "Canvas/Shop/Select", "active"), true);
    EXPECT_EQ(object(2, "Canvas/Shop/Buy", "active"), false);
    EXPECT_EQ(object(2, "Canvas/Shop/ShopCash", "text"), "$ 0");

    // Play: the overlay covers the menu, whose panels are gone; the bar fills 0.002 a frame.
    EXPECT_EQ(object(3, "Canvas/Loading", "active"), true);
    EXPECT_EQ(object(3, "Canvas/Main", "active"), false);
    EXPECT_EQ(object(3, "Canvas/Levels", "active"), false);
    EXPECT_EQ(dumps[4].at("scene"), "DinoMainMenu") << "the bar needs 500 frames";
    const double fill = object(4, "Canvas/Loading/Bar", "fill").get<double>();
    EXPECT_GT(fill, 0.45);
    EXPECT_LT(fill, 0.55);
    const std::string percent = object(4, "Canvas/Loading/Percent", "text").get<std::string>();
    EXPECT_EQ(percent.rfind("<size=35>", 0), 0u) << percent;
    const int shown = std::stoi(percent.substr(9));
    EXPECT_GE(shown, 45) << percent;
    EXPECT_LE(shown, 55) << percent;
    EXPECT_EQ(percent.substr(percent.size() - 8), "%</size>") << percent;

    EXPECT_EQ(dumps[5].at("scene"), "DinoIsland");
    EXPECT_EQ(statik(5, "GlobalScripts.CurrLevelIndex"), 0);
    EXPECT_EQ(statik(5, "Guns_Selection_GZ1.g_no"), 0);
    EXPECT_EQ(object(5, "Player/FPSCamera/Hunter", "inHierarchy"), true) << "the first rifle in hand";
    EXPECT_TRUE(logged("LevelIndex   0")) << allLogs();
}

// ---- the rifle shop --------------------------------------------------------------------------

struct BuyCase {
    const char* name;
    int coins;
    int rifle;
    const char* priceText;
    bool bought;
};

class RifleShopBuy : public MainMenuRun, public testing::WithParamInterface<BuyCase> {};

TEST_P(RifleShopBuy, ARifleIsBoughtWithEnoughCoinsAndRefusedWithout) {
    const BuyCase& c = GetParam();
    prepare({{"Coins", c.coins}});
    // The arrows step from the first rifle to the one asked for, a step a frame apart.
    std::string steps;
    for (int i = 0; i < c.rifle; ++i) steps += std::to_string(2.0 + 0.1 * i) + " click Canvas/Shop/Next\n";
    play(
        "0.5 click Canvas/Main/Modes/Hunt\n"
        "1 click Canvas/Levels/Grid/Level0\n"
        "1.5 click Canvas/Levels/Start\n" +
            steps +
            "2.7 dump\n"
            "3 click Canvas/Shop/Buy\n"
            "3.1 dump\n"
            "6.5 dump\n",
        "7", "10");
    ASSERT_EQ(result.exitCode, 0) << result.err << allLogs();
    ASSERT_EQ(dumps.size(), 3u);
    const std::string key = "Gun" + std::to_string(c.rifle);
    const std::string coinLine = "$ " + std::to_string(c.coins);

    // The picked rifle, locked: its stats panel, its price, the buy button.
    EXPECT_EQ(statik(0, "Guns_Selection_GZ1.g_no"), c.rifle);
    EXPECT_EQ(object(0, "Canvas/Shop/Stats" + std::to_string(c.rifle), "active"), true);
    EXPECT_EQ(object(0, "Canvas/Shop/Lock/Price", "text"), c.priceText);
    EXPECT_EQ(object(0, "Canvas/Shop/Lock", "active"), true);
    EXPECT_EQ(object(0, "Canvas/Shop/Buy", "active"), true);
    EXPECT_EQ(object(0, "Canvas/Shop/Select", "active"), false);
    EXPECT_EQ(object(0, "Canvas/Shop/ShopCash", "text"), coinLine);

    if (c.bought) {
        EXPECT_EQ(storeInt(1, "Coins"), 0);
        EXPECT_EQ(storeInt(1, key), 1);
        EXPECT_EQ(object(1, "Canvas/Shop/ShopCash", "text"), "$ 0");
        EXPECT_EQ(object(1, "Canvas/Main/Cash", "text"), "$ 0");
        EXPECT_EQ(object(1, "Canvas/Shop/Purchased", "active"), true);
        EXPECT_EQ(object(1, "Canvas/Shop/LowCash", "active"), false);
        EXPECT_EQ(object(1, "Canvas/Shop/Lock", "active"), false);
        EXPECT_EQ(object(1, "Canvas/Shop/Buy", "active"), false);
        EXPECT_EQ(object(1, "Canvas/Shop/Select", "active"), true);
        EXPECT_EQ(object(1, "Canvas/Shop/Lock/Price", "text"), "");
    } else {
        EXPECT_EQ(storeInt(1, "Coins"), c.coins);
        EXPECT_EQ(storeInt(1, key), json());
        EXPECT_EQ(object(1, "Canvas/Shop/ShopCash", "text"), coinLine);
        EXPECT_EQ(object(1, "Canvas/Shop/LowCash", "active"), true);
        EXPECT_EQ(object(1, "Canvas/Shop/Purchased", "active"), false);
        EXPECT_EQ(object(1, "Canvas/Shop/Lock", "active"), true);
        EXPECT_EQ(object(1, "Canvas/Shop/Buy", "active"), true);
        EXPECT_EQ(object(1, "Canvas/Shop/Select", "active"), false);
        EXPECT_EQ(object(1, "Canvas/Shop/Lock/Price", "text"), c.priceText);
    }
    // Either line goes 3 s after the press.
    EXPECT_EQ(object(2, "Canvas/Shop/Purchased", "active"), false);
    EXPECT_EQ(object(2, "Canvas/Shop/LowCash", "active"), false);
}

INSTANTIATE_TEST_SUITE_P(Prices, RifleShopBuy,
                         testing::Values(BuyCase{"MarksmanWithItsExactPrice", 15000, 1, "$15,000", true},
                                         BuyCase{"MarksmanOneCoinShort", 14999, 1, "$15,000", false},
                                         BuyCase{"LongshotWithItsExactPrice", 50000, 5, "$50,000", true},
                                         BuyCase{"LongshotOneCoinShort", 49999, 5, "$50,000", false}),
                         [](const testing::TestParamInfo<BuyCase>& p) { return std::string(p.param.name); });

TEST_F(MainMenuRun, TheShopCoversTheLevelScreenHidesAnOwnedRiflesPriceAndGoesBack) {
    prepare({{"Coins", 15000}});
    play(
        "0.5 click Canvas/Main/Modes/Hunt\n"
        "1 click Canvas/Levels/Grid/Level0\n"
        "1.5 click Canvas/Levels/Start\n"
        "1.6 dump\n"
        "2 click Canvas/Shop/Next\n"
        "2.2 click Canvas/Shop/Buy\n"
        "2.4 click Canvas/Shop/Next\n"
        "2.6 dump\n"
        "3 click Canvas/Shop/Previous\n"
        "3.2 dump\n"
        "3.5 click Canvas/Shop/Back\n"
        "3.6 dump\n",
        "4", "10");
    ASSERT_EQ(result.exitCode, 0) << result.err << allLogs();
    ASSERT_EQ(dumps.size(), 4u);

    // The shop replaces the level screen: nothing of it reads through or takes a tap.
    EXPECT_EQ(object(0, "Canvas/Shop", "active"), true);
    EXPECT_EQ(object(0, "Canvas/Levels", "active"), false);
    EXPECT_EQ(object(0, "Canvas/Shop/Back", "active"), true);

    // Rifle 2, locked: its price under the lock.
    EXPECT_EQ(statik(1, "Guns_Selection_GZ1.g_no"), 2);
    EXPECT_EQ(object(1, "Canvas/Shop/Lock", "active"), true);
    EXPECT_EQ(object(1, "Canvas/Shop/Lock/Price", "text"), "$20,000");

    // Back on the bought rifle 1: the arrows' owned state keeps the old price text, but it
    // goes with the lock, so no price stands beside an owned rifle; one picture at a time.
    EXPECT_EQ(statik(2, "Guns_Selection_GZ1.g_no"), 1);
    EXPECT_EQ(object(2, "Canvas/Shop/Lock", "active"), false);
    EXPECT_EQ(object(2, "Canvas/Shop/Lock/Price", "inHierarchy"), false);
    EXPECT_EQ(object(2, "Canvas/Shop/Select", "active"), true);
    for (const char* rifle : {"Hunter", "Marksman", "Ranger"}) {
        EXPECT_EQ(object(2, std::string("Canvas/Shop/Models/") + rifle, "active"), std::string(rifle) == "Marksman")
            << rifle;
    }

    // BACK: the level screen again, with the level still picked.
    EXPECT_EQ(object(3, "Canvas/Shop", "active"), false);
    EXPECT_EQ(object(3, "Canvas/Levels", "active"), true);
    EXPECT_EQ(object(3, "Canvas/Main", "active"), false);
    EXPECT_EQ(statik(3, "GlobalScripts.CurrLevelIndex"), 0);
}

// ---- the mission menu ------------------------------------------------------------------------

TEST_F(MainMenuRun, AMissionIsPickedARifleBoughtInTheRiflePanelAndTheIslandOpens) {
    prepare({{"Coins", 20000}, {"UnlockedMissions", 2}});
    play(
        "0.5 click Canvas/Main/Modes/Missions\n"
        "3 dump\n"
        "3.1 click Canvas/Selection/Career\n"
        "3.2 click Canvas/Selection/Missions/Mission4\n"
        "3.3 click Canvas/Selection/Missions/Mission3\n"
        "4.5 dump\n"
        "4.6 click Canvas/Selection/RiflePanel/Next\n"
        "4.7 click Canvas/Selection/RiflePanel/Buy\n"
        "4.8 dump\n"
        "4.9 click Canvas/Selection/RiflePanel/Next\n"
        "5 click Canvas/Selection/RiflePanel/Buy\n"
        "5.1 dump\n"
        "5.2 click Canvas/Selection/RiflePanel/Previous\n"
        "5.3 click Canvas/Selection/RiflePanel/Play\n"
        "7.5 dump\n",
        "8", "20");
    ASSERT_EQ(result.exitCode, 0) << result.err << allLogs();
    ASSERT_EQ(dumps.size(), 5u);

    // The fade: the main panel gone, the selection shown with the "$" coin line.
    EXPECT_EQ(object(0, "Canvas/Main", "active"), false);
    EXPECT_EQ(object(0, "Canvas/Selection", "active"), true);
    EXPECT_EQ(object(0, "Canvas/Selection/Earning", "text"), "$20000");

    // The mode opens the mission list: missions 1 to 3 open, the rest locked; the locked
    // fourth took no tap, the third did and opened the rifle panel on the owned first rifle.
    EXPECT_TRUE(logged("Unlock2")) << allLogs();
    for (int m = 1; m <= 10; ++m) {
        const std::string path = "Canvas/Selection/Missions/Mission" + std::to_string(m);
        EXPECT_EQ(object(1, path, "interactable"), m <= 3) << path;
        EXPECT_EQ(object(1, path + "/Lock", "active"), m > 3) << path;
    }
    EXPECT_EQ(object(1, "Canvas/Selection/ModeFrame", "active"), true);
    EXPECT_EQ(statik(1, "MGameManager.MissionNumber"), 2);
    EXPECT_EQ(object(1, "Canvas/Selection/Missions/Mission3/Selector", "active"), true);
    EXPECT_EQ(object(1, "Canvas/Selection/RiflePanel", "active"), true);
    EXPECT_EQ(object(1, "Canvas/Selection/RiflePanel/Price", "text"), "OWNED");
    EXPECT_EQ(storeInt(1, "Scout"), 6676);
    EXPECT_NEAR(object(1, "Canvas/Selection/RiflePanel/FireRate", "fill").get<double>(), 0.35, 1e-6);

    // The second rifle of the mission line bought for its 12000 coins; the hunt shop's keys
    // stay untouched (the two shops sell two lines).
    EXPECT_EQ(storeInt(2, "Coins"), 8000);
    EXPECT_EQ(storeInt(2, "Vanguard"), 6676);
    EXPECT_EQ(storeInt(2, "Gun1"), json());
    EXPECT_EQ(object(2, "Canvas/Selection/RiflePanel/Price", "text"), "OWNED");
    EXPECT_EQ(object(2, "Canvas/Selection/RiflePanel/Earning", "text"), "$8000");
    EXPECT_EQ(object(2, "Canvas/Selection/Earning", "text"), "$8000");
    EXPECT_EQ(object(2, "Canvas/Selection/RiflePanel/Play", "active"), true);

    // The third costs 18000: the press changes nothing.
    EXPECT_EQ(storeInt(3, "Coins"), 8000);
    EXPECT_EQ(storeInt(3, "Sentinel"), json());
    EXPECT_EQ(object(3, "Canvas/Selection/RiflePanel/Price", "text"), "PRICE : $18000");
    EXPECT_EQ(object(3, "Canvas/Selection/RiflePanel/Lock", "active"), true);
    EXPECT_EQ(object(3, "Canvas/Selection/RiflePanel/Play", "active"), false);

    // Back on the bought rifle, play: the island opens with it.
    EXPECT_EQ(dumps[4].at("scene"), "DinoIsland");
    EXPECT_EQ(storeInt(4, "SelectedGun"), 1);
    EXPECT_EQ(statik(4, "Guns_Selection_GZ1.g_no"), 1);
    EXPECT_EQ(object(4, "Mission Player/FPSCamera/Marksman", "inHierarchy"), true) << "the bought rifle in hand";
    EXPECT_EQ(object(4, "Mission Player/FPSCamera/Hunter", "inHierarchy"), false);
}

// ---- the calendar ------------------------------------------------------------------------------

TEST_F(MainMenuRun, DayOneIsClaimedItsCountdownRunsOnAcrossARestartAndTheNextClaimOpensADayLater) {
    prepare({{"Coins", 250}});
    // Frames of a quarter second: the claim lands on a whole second of the wall clock.
    play(
        "0.5 dump\n"
        "1 click Canvas/Main/Calendar/ClaimArea/Bar/Claim\n"
        "1.25 dump\n"
        "6 dump\n",
        "6.5", "4", {"--wallclock", "2026-03-01T10:00:00"});
    ASSERT_EQ(result.exitCode, 0) << result.err << allLogs();
    ASSERT_EQ(dumps.size(), 3u);
    const std::string calendar = "Canvas/Main/Calendar";

    // A fresh calendar: day 1 to claim.
    EXPECT_EQ(object(0, calendar + "/ClaimArea", "active"), true);
    EXPECT_EQ(object(0, calendar + "/ClaimArea/Bar/Claim", "active"), true);
    EXPECT_EQ(object(0, calendar + "/Days/Day1/Claimed", "active"), false);
    EXPECT_EQ(object(0, calendar + "/Countdown", "text"), "");

    // The claim pays 100, marks day 1 and starts the wait.
    EXPECT_TRUE(logged("day 1 reward claimes")) << allLogs();
    EXPECT_TRUE(logged("reward:350")) << allLogs();
    EXPECT_EQ(storeInt(1, "Coins"), 350);
    EXPECT_EQ(storeInt(1, "reward"), 1);
    EXPECT_EQ(storeInt(1, "T"), 1);
    const std::string claimTime = dumps[1].at("store").at("texts").at("claimTime").get<std::string>();
    EXPECT_EQ(claimTime, "2026-03-01 10:00:01");
    EXPECT_EQ(object(1, calendar + "/RewardText", "text"), " Day 1 Reward: 100 COINS");
    EXPECT_EQ(object(1, calendar + "/Days/Day1/Claimed", "active"), true);
    EXPECT_EQ(object(1, calendar + "/Days/Day2/Claimed", "active"), false);
    EXPECT_EQ(object(1, calendar + "/ClaimArea/Bar/Claim", "active"), false);
    EXPECT_EQ(object(1, calendar + "/Countdown", "text"), "23 : 59 : 60");
    EXPECT_EQ(object(2, calendar + "/Countdown", "text"), "23 : 59 : 55");
    EXPECT_EQ(object(2, "Canvas/Main/Cash", "text"), "$ 350");

    // Two hours later the game opens again: day 1 stays claimed, the wait goes on.
    play(
        "0.5 dump\n"
        "0.5 wallclock +79081\n"
        "0.75 dump\n",
        "1", "4", {"--wallclock", "2026-03-01T12:00:00"});
    ASSERT_EQ(result.exitCode, 0) << result.err << allLogs();
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(object(0, calendar + "/Days/Day1/Claimed", "active"), true);
    EXPECT_EQ(object(0, calendar + "/ClaimArea/Bar/Claim", "active"), false);
    EXPECT_EQ(storeInt(0, "T"), 1);
    EXPECT_EQ(object(0, calendar + "/Countdown", "text"), "22 : 0 : 1") << "1 h 59 min 59 s since the claim";

    // 23 h 58 min after the claim the wait ends: the claim button is back for day 2.
    EXPECT_EQ(storeInt(1, "T"), 0);
    EXPECT_EQ(object(1, calendar + "/Countdown", "text"), "");
    EXPECT_EQ(object(1, calendar, "active"), true);
    EXPECT_EQ(object(1, calendar + "/ClaimArea/Bar/Claim", "active"), true);
    EXPECT_EQ(storeInt(1, "Coins"), 350);
}

// ---- the dialogs over the main panel ---------------------------------------------------------

TEST_F(MainMenuRun, TheExitConfirmationShieldsTheMenuNoClosesItAndYesQuits) {
    play(
        "0.5 click Canvas/Main/ExitButton\n"
        "0.6 click Canvas/Main/Modes/Hunt\n"
        "0.7 dump\n"
        "1 click Canvas/Exit/No\n"
        "1.1 dump\n"
        "1.5 click Canvas/Main/PrivacyButton\n"
        "1.6 dump\n"
        "2 click Canvas/Privacy/Cross\n"
        "2.1 dump\n"
        "2.5 click Canvas/Main/ExitButton\n"
        "3 click Canvas/Exit/Yes\n"
        "3.1 dump\n",
        "3.5", "10");
    ASSERT_EQ(result.exitCode, 0) << result.err << allLogs();
    ASSERT_EQ(dumps.size(), 5u);

    // The confirmation lies over the menu: the tap on the hunt card beneath it does nothing.
    EXPECT_EQ(object(0, "Canvas/Exit", "active"), true);
    EXPECT_EQ(object(0, "Canvas/Main", "active"), true);
    EXPECT_EQ(object(0, "Canvas/Levels", "active"), false);
    EXPECT_EQ(object(1, "Canvas/Exit", "active"), false);

    // The privacy text hides the five main buttons until it is closed.
    EXPECT_EQ(object(2, "Canvas/Privacy", "active"), true);
    for (const char* b : {"Canvas/Main/Modes/Hunt", "Canvas/Main/Rate", "Canvas/Main/More", "Canvas/Main/ExitButton",
                          "Canvas/Main/PrivacyButton"}) {
        EXPECT_EQ(object(2, b, "active"), false) << b;
        EXPECT_EQ(object(3, b, "active"), true) << b;
    }
    EXPECT_EQ(object(3, "Canvas/Privacy", "active"), false);

    EXPECT_EQ(object(4, "Canvas/Exit", "active"), true);
    EXPECT_TRUE(logged("quit requested")) << allLogs();
}

// ---- ways out and developer buttons ---------------------------------------------------------

// The developer strip (ads, a test scene with no way back) is out of the player's menu; the
// program's --developer option brings it back.
TEST_F(MainMenuRun, TheDeveloperButtonsShowOnlyWithTheDeveloperOption) {
    for (const bool developer : {false, true}) {
        std::vector<std::string> extra;
        if (developer) extra.emplace_back("--developer");
        play("0.5 dump\n", "1", "10", extra);
        ASSERT_EQ(result.exitCode, 0) << result.err << allLogs();
        ASSERT_EQ(dumps.size(), 1u);
        EXPECT_EQ(object(0, "Canvas/Main/Ads", "active"), developer);
        EXPECT_EQ(object(0, "Canvas/Main/Ads/TestScene", "inHierarchy"), developer);
        EXPECT_EQ(object(0, "Canvas/Main/FreeCoins", "inHierarchy"), true) << "free coins are the player's";
    }
}

TEST_F(MainMenuRun, TheMissionScreenRatesOpensMoreGamesQuitsAndGoesBack) {
    play(
        "0.5 click Canvas/Main/Modes/Missions\n"
        "3 click Canvas/Selection/Rate\n"
        "3.2 click Canvas/Selection/More\n"
        "3.4 click Canvas/Selection/Back\n"
        "6 dump\n"
        "6.5 click Canvas/Main/Modes/Missions\n"
        "9 click Canvas/Selection/Exit\n",
        "9.5", "10");
    ASSERT_EQ(result.exitCode, 0) << result.err << allLogs();
    ASSERT_EQ(dumps.size(), 1u);
    int opened = 0;
    for (const auto& l : logs) opened += l.rfind("open address: ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(opened, 2) << allLogs();
    EXPECT_EQ(object(0, "Canvas/Main", "active"), true);
    EXPECT_EQ(object(0, "Canvas/Selection", "active"), false);
    EXPECT_TRUE(logged("quit requested")) << allLogs();
}

// ---- settings ------------------------------------------------------------------------------------

TEST_F(MainMenuRun, TheSoundButtonPausesAllAudioAndTheNextPressResumesIt) {
    play(
        "0.5 click Canvas/Main/Settings/Sound\n"
        "0.6 dump\n"
        "1 click Canvas/Main/Settings/Sound\n"
        "1.1 dump\n"
        "1.5 click Canvas/Main/Settings/Music\n"
        "1.6 dump\n",
        "2", "10");
    ASSERT_EQ(result.exitCode, 0) << result.err << allLogs();
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(statik(0, "SettingPanel.issound"), true);
    EXPECT_EQ(statik(1, "SettingPanel.issound"), false);
    EXPECT_EQ(statik(1, "SettingPanel.ismusic"), false);
    EXPECT_EQ(statik(2, "SettingPanel.ismusic"), true);
    EXPECT_EQ(statik(2, "SettingPanel.issound"), false);
}

// The quality slider ran 0-5 over the platform's four quality levels (0-3): its top two steps
// picked nothing new.
TEST_F(MainMenuRun, TheQualitySliderRunsOverTheFourQualityLevels) {
    play("0.5 dump Slider\n", "1", "10");
    ASSERT_EQ(result.exitCode, 0) << result.err << allLogs();
    ASSERT_EQ(dumps.size(), 1u);
    const json* quality = nullptr;
    for (const auto& c : dumps[0].at("components").at("Slider")) {
        if (c.at("path") == "Canvas/Main/Settings/Quality") quality = &c.at("fields");
    }
    ASSERT_NE(quality, nullptr);
    EXPECT_EQ(quality->at("minValue"), 0.0);
    EXPECT_EQ(quality->at("maxValue"), 3.0);
}

}  // namespace
