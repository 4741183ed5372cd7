// Real bullets through real zones: one bullet that passes two zones of one animal in one cast,
// the kill it counts (in a hunt level and in a mission) and the damage message it sends.
#include <string>

#include <gtest/gtest.h>

#include "AnimalScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/hunt/animals/DamageCharacter.h"
#include "game/hunt/animals/Hit_Body.h"
#include "game/hunt/animals/Hit_Brain.h"
#include "game/hunt/animals/Hit_Head.h"
#include "game/hunt/animals/Hit_Normal.h"
#include "game/hunt/animals/kit/ObjectiveTracker.h"
#include "game/mission/MGameManager.h"
#include "game/weapon/ballistics/BallisticsKinds.h"
#include "game/weapon/ballistics/BulletFlight.h"

namespace {

using animals_test::AnimalScene;

// A zone collider 1 m across, `z` metres down the firing line, under `owner`.
template <class Zone>
Zone& zoneAt(AnimalScene& scene, eng::GameObject& owner, const std::string& name, float z) {
    eng::GameObject& part = scene.engine.createObject(name, &owner);
    part.transform().setPosition({0, 0, z});
    part.addComponent<eng::BoxCollider>().size = {1, 1, 1};
    return part.addComponent<Zone>();
}

// One bullet of `damage` from the origin along +z, its flight switched on at once.
void fire(AnimalScene& scene, int damage) {
    game::registerBallisticsKinds();
    eng::GameObject& shape = scene.engine.createTemplate("bullet");
    shape.setTag("Bullet");
    shape.transform().setForward({0, 0, 1});
    shape.addComponent<eng::Rigidbody>().useGravity = false;
    auto& flight = shape.addComponent<BulletFlight>();
    flight.setEnabled(false);
    flight.Damage = damage;
    eng::GameObject& bullet = scene.engine.instantiate(shape);
    bullet.getComponent<BulletFlight>()->setEnabled(true);
}

struct TwoZoneCase {
    const char* name;
    bool huntLevel;
    float hp;             // before the shot
    std::size_t hpLines;  // "Healt Is" lines: the zones that took health
};

class TwoZones : public ::testing::TestWithParam<TwoZoneCase> {};

TEST_P(TwoZones, OneBulletThroughHeadAndBrainKillsOnceAndCountsOnce) {
    const TwoZoneCase& c = GetParam();
    AnimalScene scene;
    animals_test::HuntLevel level;
    if (c.huntLevel) {
        level = scene.huntLevel(1);
    } else {
        scene.mission({0, 0, -300}, 1);
    }
    auto deer = scene.animal("Deer", {0, 0, 10}, 0.0f);  // stands at the start of its path
    zoneAt<Hit_Head>(scene, *deer.root, "Head", 10.0f);
    zoneAt<Hit_Brain>(scene, *deer.root, "Brain", 11.5f);
    deer.health->hp = c.hp;
    scene.frames(1);
    eng::Ref<eng::GameObject> alive(deer.root);

    fire(scene, 10);  // 30 through each zone
    scene.frames(2);

    EXPECT_FALSE(alive);
    EXPECT_EQ(scene.engine.log().count("Healt Is"), c.hpLines);
    if (c.huntLevel) {
        EXPECT_EQ(DamageManager::KilledAnimal, 1);
        EXPECT_EQ(MGameManager::Instance().killedAnimalCount, 0);
        EXPECT_TRUE(level.hud->isInvoking("Lev_Com_Wait"));  // the result check ran: level won
        EXPECT_FALSE(scene.engine.log().contains("Mission Completed"));
    } else {
        EXPECT_EQ(DamageManager::KilledAnimal, 0);
        EXPECT_EQ(MGameManager::Instance().killedAnimalCount, 1);
        EXPECT_EQ(scene.engine.log().count("Mission Completed"), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Shots, TwoZones,
                         ::testing::Values(TwoZoneCase{"HuntFirstZoneKills", true, 30.0f, 1},
                                           TwoZoneCase{"HuntSecondZoneKills", true, 40.0f, 2},
                                           TwoZoneCase{"MissionFirstZoneKills", false, 30.0f, 1},
                                           TwoZoneCase{"MissionSecondZoneKills", false, 60.0f, 2}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// A lion with a body zone and a plain zone in a row: the bullet's message takes its damage
// once, and the DamageManager beside it takes nothing.
TEST(BulletStrikeTest, AnEnemyLosesTheBulletsDamageOncePerBulletAndItsKillCountsOnce) {
    AnimalScene scene;
    auto level = scene.huntLevel(1);
    auto& tracker = scene.object("Objectives").addComponent<ObjectiveTracker>();
    eng::GameObject& lion = scene.object("Lion", {0, 0, 10});
    lion.setTag("Enemy");
    auto& health = lion.addComponent<DamageCharacter>();
    health.TotalHealth = 35.0f;
    auto& bystander = lion.addComponent<DamageManager>();
    auto& body = zoneAt<Hit_Body>(scene, lion, "Body", 10.0f);
    body.HitSound = eng::AudioClip{"thud", 0.2f};
    body.gameObject().addComponent<eng::AudioSource>().playOnAwake = false;  // not the one that sounds
    zoneAt<Hit_Normal>(scene, lion, "Mane", 11.5f);
    scene.frames(1);

    fire(scene, 20);
    scene.frames(2);
    EXPECT_FLOAT_EQ(health.currentHealth, 15.0f);
    EXPECT_FLOAT_EQ(bystander.hp, 80.0f);                                   // its own zone only, never the message
    EXPECT_EQ(scene.audio().count(eng::AudioEventKind::Play, "thud"), 1u);  // once, at the hit point
    EXPECT_EQ(scene.audio().count(eng::AudioEventKind::OneShot, "thud"), 0u);
    EXPECT_EQ(DamageManager::KilledAnimal, 0);

    fire(scene, 20);
    scene.frames(2);
    EXPECT_FLOAT_EQ(health.currentHealth, -5.0f);
    EXPECT_EQ(tracker.enemiesKilled, 1);
    EXPECT_EQ(DamageManager::KilledAnimal, 1);  // the lion's death; its DamageManager is alive
    EXPECT_TRUE(level.hud->isInvoking("Lev_Com_Wait"));
}

}  // namespace
