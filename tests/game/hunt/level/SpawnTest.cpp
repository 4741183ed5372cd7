// Spawning of the hunt level controller and the spawn-point draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "HuntSceneFixture.h"
#include "engine/core/Random.h"
#include "game/hunt/level/SpawnDraw.h"

namespace {

using hunttest::HuntSceneTest;

// Tests set options and CurrLevelIndex before enter(), because the level is populated during that
// call; a change made afterwards would miss the spawning under test.
class Spawn : public HuntSceneTest {
protected:
    // The spawn point each animal stands on, by its position (points stand 10 apart on x).
    std::vector<int> pointsOfAnimals() const {
        std::vector<int> out;
        for (const auto& animal : s.controller->Animals) {
            // An empty entry becomes -1, so the result keeps one element per entry of Animals and
            // an index here is also an index there. Rounding absorbs float error: an x of 19.99
            // gives point 2, where a plain cast would cut it to 1.
            out.push_back(animal ? static_cast<int>(std::lround(animal->transform().position().x / 10.0f)) : -1);
        }
        return out;
    }
};

TEST(SpawnDrawRule, TakesTheDrawnSlotOrFallsForwardToTheNextFreeOne) {
    struct Case {
        const char* what;
        std::vector<int> taken;
        int limit;
        std::set<int> allowed;
    };
    // With limit 4, a draw lands in 0 to 3 and then walks forward over taken slots, so four taken
    // slots lead to 4. Where only slot 0 is free, a draw of 1 to 3 finds nothing ahead and has to
    // be repeated.
    const Case cases[] = {
        {"all free, limit 4 of 8", {0, 0, 0, 0, 0, 0, 0, 0}, 4, {0, 1, 2, 3}},
        {"first four taken: falls forward to 4", {1, 1, 1, 1, 0, 0, 0, 0}, 4, {4}},
        {"only the last is free", {1, 1, 1, 1, 1, 1, 1, 0}, 4, {7}},
        {"only slot 0 is free: draws again until it hits 0", {0, 1, 1, 1, 1}, 4, {0}},
        {"limit above the slot count is clamped", {1, 0}, 4, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The drawn slot depends on the seed, so each case is tried with twenty of them and
        // checked against a set of allowed slots.
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            eng::Random random(seed);
            // The draw marks the slot it picks, so each seed needs its own copy; with a shared
            // vector, the single free slot of the second case would be gone after the first seed.
            auto slots = c.taken;
            const int slot = SpawnDraw::take(random, slots, c.limit);
            EXPECT_TRUE(c.allowed.count(slot)) << "slot " << slot;
            EXPECT_EQ(slots[static_cast<std::size_t>(slot)], 1);
        }
    }
}

// Drawing again after a dead end could not finish without a free slot, so a full vector and an
// empty one both have to yield -1.
TEST(SpawnDrawRule, NothingIsDrawnWhenEverySlotIsTaken) {
    eng::Random random(3);
    std::vector<int> full = {1, 1, 1};
    EXPECT_EQ(SpawnDraw::take(random, full, 4), -1);
    std::vector<int> none;
    EXPECT_EQ(SpawnDraw::take(random, none, 4), -1);
}

TEST_F(Spawn, EarlyLevelsDrawAmongTheFirstFourPointsAndNeverShareOne) {
    options.spawnPoints = 8;
    options.templates = 3;
    options.targetCount[2] = 3;
    GlobalScripts::CurrLevelIndex = 2;
    for (std::uint64_t seed = 1; seed <= 15; ++seed) {
        SCOPED_TRACE(seed);
        // The draw happens inside enter(), so the seed has to be set before it to take effect.
        engine.random().reseed(seed);
        enter();
        const std::vector<int> points = pointsOfAnimals();
        ASSERT_EQ(points.size(), 3u);
        EXPECT_EQ(std::set<int>(points.begin(), points.end()).size(), 3u);
        // A point past 3 is reached only by falling forward over taken points.
        for (std::size_t k = 0; k < points.size(); ++k) {
            // Points 0 to 3 can be drawn directly and skip this loop. For an animal on point 5,
            // both 3 and 4 must already have been taken; the check starts at 3 because a draw of 3
            // may leave 0 to 2 free.
            for (int p = 3; p < points[k]; ++p) {
                // The search covers just the animals before k, since a point taken later was still
                // free when k was placed.
                EXPECT_NE(std::find(points.begin(), points.begin() + static_cast<long>(k), p),
                          points.begin() + static_cast<long>(k))
                    << "animal " << k << " skipped free point " << p;
            }
        }
        EXPECT_EQ(std::count(s.controller->isallocated.begin(), s.controller->isallocated.end(), 1), 3);
    }
}

TEST_F(Spawn, LaterLevelsFillEveryPointWhenThereAreAsManyAnimals) {
    options.spawnPoints = 3;
    options.templates = 8;
    options.targetCount[7] = 3;
    GlobalScripts::CurrLevelIndex = 7;
    enter();
    std::vector<int> points = pointsOfAnimals();
    // The order of the points depends on the draw, so they are sorted first; three animals on
    // three points must then read 0, 1, 2.
    std::sort(points.begin(), points.end());
    EXPECT_EQ(points, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(s.controller->Total_TargetCount, 3);
    EXPECT_EQ(s.controller->AnimalHeart.size(), 3u);  // organs gathered from the copies only
}

TEST_F(Spawn, MoreAnimalsThanPointsPlacesOnePerPointAndSaysSoOnce) {
    options.targetCount[1] = 5;
    GlobalScripts::CurrLevelIndex = 1;
    enter();
    const std::vector<int> points = pointsOfAnimals();
    ASSERT_EQ(points.size(), 5u);
    // Animals keeps all five entries, and the two that found no free point stay empty. The warning
    // is logged once for the level, not once for each of the two.
    EXPECT_EQ(std::count(points.begin(), points.end(), -1), 2);
    EXPECT_EQ(engine.log().count("more animals than spawn points"), 1u);
}

TEST_F(Spawn, NoAnimalsWhenTheLevelAsksForNone) {
    GlobalScripts::CurrLevelIndex = 0;
    enter();
    EXPECT_TRUE(s.controller->Animals.empty());
    EXPECT_EQ(s.controller->RandomPostions.size(), 3u);
    // The allocation list still gets one entry per spawn point, each 0, even though nothing is
    // drawn.
    EXPECT_EQ(s.controller->isallocated, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(engine.findObjectsWithTag("Heart").size(), 0u);
}

TEST_F(Spawn, LevelsThirteenAndFourteenUseTemplatesZeroAndOne) {
    for (int level : {13, 14}) {
        SCOPED_TRACE(level);
        options.targetCount[static_cast<std::size_t>(level)] = 2;
        GlobalScripts::CurrLevelIndex = level;
        // Without clearing, the two "temp index " lines logged for level 13 would still be there
        // when level 14 expects none.
        engine.log().clear();
        enter();
        for (const auto& animal : s.controller->Animals) {
            ASSERT_TRUE(animal);
            EXPECT_EQ(animal->name(), level == 13 ? "Animal0" : "Animal1");
        }
        EXPECT_EQ(engine.log().count("temp index "), level == 13 ? 2u : 0u);
    }
}

TEST_F(Spawn, StartHandsTheTimeLimitToTheTimerAndLogsTheLevel) {
    options.timeCount[6] = 95.5f;
    GlobalScripts::CurrLevelIndex = 6;
    enter();
    EXPECT_FLOAT_EQ(s.timer->time, 95.5f);
    EXPECT_TRUE(engine.log().contains("LevelIndex   6"));
    EXPECT_TRUE(engine.log().contains("95.5"));
}

TEST_F(Spawn, ThePlayerIsPlacedOnTheFirstStartPoint) {
    enter();
    auto& player = engine.createObject("Player");
    // The player starts inactive so that the check below proves ActiveMainPlayer switched it on.
    player.setActive(false);
    s.controller->ActiveMainPlayer(player);
    EXPECT_TRUE(player.activeSelf());
    EXPECT_EQ(player.transform().position(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(s.controller->MainPlayer.get(), &player);
}

}  // namespace
