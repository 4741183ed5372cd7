// A rifle bought in the hunt shop is the rifle of the next hunt: the coins saved from earlier
// play buy it, PLAY takes it to the island, and the shot that kills the first stag is fired
// from it while the first rifle stays unfired.
#include <string>

#include <gtest/gtest.h>

#include "tests/journeys/Journey.h"

namespace {

class RifleJourney : public journeys::Journey {};

const std::string kRig = "Player/FPSCamera/";

TEST_F(RifleJourney, TheRifleBoughtInTheShopFiresInTheNextHunt) {
    saveInt("Coins", 15000);
    run("DinoMainMenu",
        "0.5 click Canvas/Main/Modes/Hunt\n"
        "1 click Canvas/Levels/Grid/Level0\n"
        "1.5 click Canvas/Levels/Start\n"
        "2 click Canvas/Shop/Next\n"
        "2.5 click Canvas/Shop/Buy\n"
        "2.6 dump\n"
        "3 click Canvas/Shop/Select\n"
        "14 dump Gun RifleHandler\n"
        "14.5 click Canvas/Objective/Ok\n"
        "15.5 aim Stag/Body\n"
        "15.6 button down Fire1\n"
        "15.7 button up Fire1\n"
        "21 dump Gun RifleHandler\n",
        21.5, 60);
    ASSERT_EQ(result.exitCode, 0) << result.err << allLogs();
    ASSERT_EQ(dumps.size(), 3u);

    // The shop: the Marksman bought with the whole balance.
    const auto& bought = dumps[0];
    EXPECT_EQ(storeInt(bought, "Gun1"), 1);
    EXPECT_EQ(storeInt(bought, "Coins"), 0);
    EXPECT_EQ(bought.at("statics").at("Guns_Selection_GZ1.g_no"), 1);
    EXPECT_EQ(object(bought, "Canvas/Shop/Purchased", "active"), true);

    // The island: the Marksman is the rifle shown and the one in hand.
    const auto& island = dumps[1];
    ASSERT_EQ(island.at("scene"), "DinoIsland");
    EXPECT_EQ(object(island, kRig + "Marksman", "inHierarchy"), true);
    EXPECT_EQ(object(island, kRig + "Hunter", "inHierarchy"), false);
    EXPECT_EQ(fields(island, "RifleHandler", "Player").at("CurrentGun"), 1);
    EXPECT_EQ(fields(island, "Gun", kRig + "Marksman").at("Active"), true);
    EXPECT_EQ(fields(island, "Gun", kRig + "Hunter").at("Active"), false);

    // The shot: fired from the Marksman, it kills a stag and pays the body zone.
    const auto& shot = dumps[2];
    const auto marksman = fields(shot, "Gun", kRig + "Marksman");
    const auto hunter = fields(shot, "Gun", kRig + "Hunter");
    ASSERT_FALSE(marksman.is_null());
    ASSERT_FALSE(hunter.is_null());
    EXPECT_EQ(marksman.at("Clip").get<int>(), marksman.at("ClipSize").get<int>() - 1);
    EXPECT_EQ(hunter.at("Clip"), hunter.at("ClipSize")) << "the first rifle never fired";
    EXPECT_EQ(shot.at("statics").at("DamageManager.KilledAnimal"), 1);
    EXPECT_EQ(object(shot, "Canvas/Hunted", "text"), "1/2");
    EXPECT_EQ(storeInt(shot, "Coins"), 50);
}

}  // namespace
