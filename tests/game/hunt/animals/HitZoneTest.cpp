// Hit zones: how much of a bullet's damage each zone passes to its animal.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "AnimalScene.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "game/hunt/animals/Hit_Body.h"
#include "game/hunt/animals/Hit_Brain.h"
#include "game/hunt/animals/Hit_Head.h"
#include "game/hunt/animals/Hit_Heart.h"
#include "game/hunt/animals/Hit_Lungs.h"
#include "game/hunt/animals/Hit_Tail.h"

namespace {

using animals_test::AnimalScene;

// Checks how a hit zone turns a bullet's damage into a loss of health on the animal it belongs to.
// A table runs the same shot through each listed zone kind, created by name through the component
// registry, and compares the health left. The remaining tests cover rounding, the bullet's
// separate one-argument message, and which DamageManager a zone uses. A zone takes the one set in
// the scene, or else looks for one at start, so a frame runs before the shots.
struct ZoneCase {
    const char* kind;
    int suffix;
    float mult;
    int bulletDamage;
    int expectedLoss;
};

class ZoneTable : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(ZoneTable, ZoneTakesItsShareOfTheBulletFromTheAnimalOnItsRoot) {
    const ZoneCase& c = GetParam();
    AnimalScene scene;
    auto deer = scene.animal("Deer", {0, 0, 0});
    eng::GameObject& part = scene.engine.createObject("Part", deer.root);
    auto* zone = static_cast<DamageZone*>(part.addComponent(c.kind));
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->Suffix, c.suffix);
    EXPECT_FLOAT_EQ(zone->DamageMult, c.mult);
    const auto* info = eng::ComponentRegistry::global().find(c.kind);
    ASSERT_NE(info, nullptr);
    // The registry holds its own default for the field, apart from the value in a new component,
    // and the two have to agree.
    EXPECT_FLOAT_EQ(info->field("DamageMult")->defaultValue.get<float>(), c.mult);
    ASSERT_NE(info->op("OnHit"), nullptr);  // listed for `sniper kinds`, called only by the bullet
    EXPECT_FALSE(info->op("OnHit")->call);
    scene.frames(1);  // Start finds the DamageManager on the root

    // The points are 40 apart, which the animal records as the distance. A heart hit of 7 takes 7
    // times 3, leaving 79 of 100.
    zone->DamageAnimal({0, 0, -40}, {0, 0, 0}, c.bulletDamage, {0, 0, 1}, 3000);

    EXPECT_FLOAT_EQ(deer.health->hp, 100.0f - static_cast<float>(c.expectedLoss));
    EXPECT_FLOAT_EQ(deer.health->DistanceDamage(), 40.0f);
}

INSTANTIATE_TEST_SUITE_P(Zones, ZoneTable,
                         ::testing::Values(ZoneCase{"Hit_Head", 2, 3.0f, 10, 30},
                                           ZoneCase{"Hit_Brain", 2, 3.0f, 10, 30},
                                           ZoneCase{"Hit_Heart", 2, 3.0f, 7, 21},
                                           ZoneCase{"Hit_Lungs", 2, 3.0f, 10, 30},
                                           ZoneCase{"Hit_Body", 0, 1.0f, 10, 10}, ZoneCase{"Hit_Tail", 0, 1.0f, 7, 7}),
                         [](const auto& param_info) { return std::string(param_info.param.kind); });

TEST(HitZoneTest, DamageIsTruncatedTowardZeroAfterASinglePrecisionProduct) {
    Hit_Body zone;
    zone.DamageMult = 1.5f;
    EXPECT_EQ(zone.DamageFor(7), 10);  // 10.5
    // The sign shows the direction of rounding: -10.5 becomes -10, where rounding down would give
    // -11.
    zone.DamageMult = -1.5f;
    EXPECT_EQ(zone.DamageFor(7), -10);
}

TEST(HitZoneTest, TheBulletsOneArgumentMessageFindsNoDamageManager) {
    AnimalScene scene;
    auto deer = scene.animal("Deer", {0, 0, 0});
    scene.frames(1);
    EXPECT_NE(eng::ComponentRegistry::global().find("DamageManager")->op("ApplyDamage"), nullptr);
    // The operation is registered, but a message carrying a single value matches no receiver: the
    // result is 0, health stays at 100 and no error is logged.
    EXPECT_EQ(deer.root->sendMessage("ApplyDamage", eng::Value{50.0f}), 0);
    EXPECT_FLOAT_EQ(deer.health->hp, 100.0f);
    EXPECT_FALSE(scene.engine.log().contains("error"));
}

TEST(HitZoneTest, ZoneSetInTheSceneWinsAndAZoneWithoutHealthHurtsNobody) {
    AnimalScene scene;
    auto deer = scene.animal("Deer", {0, 0, 0});
    auto boar = scene.animal("Boar", {50, 0, 0});
    eng::GameObject& head = scene.engine.createObject("Head", deer.root);
    auto& pointed = head.addComponent<Hit_Head>();
    pointed.damageManage = boar.health;  // a zone may name another animal's health
    // The rock has no DamageManager and no animal above it, so the zone's reference stays empty
    // after Start and its shot must do nothing.
    eng::GameObject& rock = scene.object("Rock");
    auto& bare = rock.addComponent<Hit_Head>();
    scene.frames(1);

    // The head sits on the deer, but its preset reference sends the 30 to the boar, which drops to
    // 70.
    pointed.DamageAnimal({0, 0, 0}, {0, 0, 0}, 10, {0, 0, 1}, 3000);
    bare.DamageAnimal({0, 0, 0}, {0, 0, 0}, 10, {0, 0, 1}, 3000);

    EXPECT_FLOAT_EQ(deer.health->hp, 100.0f);
    EXPECT_FLOAT_EQ(boar.health->hp, 70.0f);
    EXPECT_FALSE(bare.damageManage);
}

}  // namespace
