// Hunt level 0 on the real island: the objective confirmed, both stags aimed at and shot with
// the fire button, the level completed and the next level opened in the save.
#include <string>

#include <gtest/gtest.h>

#include "tests/content/IslandRun.h"

namespace {

// Two stags stand on level 0; the first body path resolves to the one still standing. A locked
// shot flies its last metres in slow motion, a few real seconds, before the next one is fired.
const char* kTwoStags =
    "1 click Canvas/Objective/Ok\n"
    "2 aim Stag/Body\n"
    "2.1 button down Fire1\n"
    "2.2 button up Fire1\n"
    "6 dump\n"
    "8 aim Stag/Body\n"
    "8.1 button down Fire1\n"
    "8.2 button up Fire1\n"
    "14 dump\n"
    "20 dump\n";

class HuntLevelZero : public content_tests::IslandRun {
protected:
    void play(const std::string& before) { IslandRun::play(before + kTwoStags, 20.5); }
};

TEST_F(HuntLevelZero, EachStagFallsToOneBodyShotWhichPaysAndShowsItsLabel) {
    play("");
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(countLog("Healt Is0"), 2);
    EXPECT_EQ(dumps[0].at("statics").at("DamageManager.KilledAnimal"), 1);
    EXPECT_EQ(object(dumps[0], "Canvas/Hunted", "text"), "1/2");
    EXPECT_EQ(storeInt(dumps[0], "Coins"), 50);
    EXPECT_EQ(object(dumps[0], "Canvas/HitText/Body", "inHierarchy"), true);
    EXPECT_EQ(object(dumps[0], "Canvas/HitText/Body", "text"), "BODY SHOT") << "the label names its zone";
    EXPECT_EQ(object(dumps[0], "Canvas/ScoreText", "text"), "$50");
    EXPECT_EQ(dumps[0].at("timeScale"), 1.0) << "normal time once the bullet is gone";
    EXPECT_EQ(storeInt(dumps[1], "Coins"), 100);
    EXPECT_EQ(dumps[1].at("statics").at("DamageManager.KilledAnimal"), 2);
    EXPECT_EQ(object(dumps[1], "Canvas/Hunted", "text"), "2/2");
    EXPECT_EQ(object(dumps[1], "Stag", "path"), nullptr) << "no stag is left standing";
}

// The completion opens level 1 only when level 0 was the furthest level reached.
struct UnlockCase {
    const char* name;
    int storedBefore;  // -1: no "Unlocked" in the save
    int unlockedAfter;
};

class HuntLevelZeroUnlock : public HuntLevelZero, public testing::WithParamInterface<UnlockCase> {};

TEST_P(HuntLevelZeroUnlock, CompletionTypesTheStoryAndStoresTheUnlock) {
    const UnlockCase& c = GetParam();
    play(c.storedBefore < 0 ? "" : "0 store set Unlocked " + std::to_string(c.storedBefore) + "\n");
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    ASSERT_EQ(dumps.size(), 3u);
    const auto& last = dumps[2];
    EXPECT_EQ(storeInt(last, "Unlocked"), c.unlockedAfter);
    EXPECT_EQ(storeInt(last, "Pressed"), 1);
    EXPECT_NEAR(last.at("timeScale").get<double>(), 0.001, 1e-6);
    EXPECT_EQ(last.at("statics").at("GlobalScripts.timeOver"), true);
    const std::string typed = object(last, "Canvas/GoodJob", "text").get<std::string>();
    EXPECT_FALSE(typed.empty());
    EXPECT_EQ(std::string("Great hunting! The island is safer now.").rfind(typed, 0), 0u) << typed;
}

INSTANTIATE_TEST_SUITE_P(Saves, HuntLevelZeroUnlock,
                         testing::Values(UnlockCase{"FreshSave", -1, 1}, UnlockCase{"AlreadyFurther", 5, 5}),
                         [](const testing::TestParamInfo<UnlockCase>& p) { return std::string(p.param.name); });

}  // namespace
