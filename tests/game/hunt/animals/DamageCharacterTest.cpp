// Flat-damage characters: the hunt player and the enemies, and the bullet's damage message.
#include <gtest/gtest.h>

#include "AnimalScene.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "game/hunt/animals/DamageCharacter.h"
#include "game/hunt/animals/Hit_Body.h"
#include "game/hunt/animals/Hit_Normal.h"
#include "game/hunt/animals/kit/ObjectiveTracker.h"
#include "game/state/GlobalScripts.h"

namespace {

using animals_test::AnimalScene;

// Plain pointers into the scene. Once an enemy has died and a frame has run they dangle, so look
// for it through the engine instead.
struct Character {
    eng::GameObject* object = nullptr;
    DamageCharacter* health = nullptr;
    eng::GameObject* container = nullptr;
    eng::Image* bar = nullptr;
};

// The tag picks the outcome of a death: "Player" fails the level and stops time, "Enemy" counts as
// a kill. Health keeps its default total of 100, and DeathObject stays unset unless a test gives
// one.
Character makeCharacter(AnimalScene& scene, const std::string& name, const std::string& tag) {
    Character c;
    c.object = &scene.object(name, {3, 0, 4});
    c.object->setTag(tag);
    auto& source = c.object->addComponent<eng::AudioSource>();
    source.playOnAwake = false;
    c.health = &c.object->addComponent<DamageCharacter>();
    c.health->audioSource = &source;
    c.health->hitsound = eng::AudioClip{"hit", 0.3f};
    c.health->deadSound = eng::AudioClip{"dead", 1.0f};
    // Only the bar inside is handed to the character, yet the tests expect this holder to appear
    // on a hit and vanish on death, so keep the bar directly under it.
    c.container = &scene.engine.createObject("BarHolder", c.object);
    c.container->setActive(false);
    c.bar = &scene.engine.createObject("Bar", c.container).addComponent<eng::Image>();
    c.health->HealthBar = c.bar;
    return c;
}

TEST(DamageCharacterTest, ThePlayerHearsEachHitAndDiesOnceStoppingTime) {
    AnimalScene scene;
    auto level = scene.huntLevel(1);
    Character player = makeCharacter(scene, "Hunter", "Player");
    // The frame comes before any damage because the character needs it to fill currentHealth from
    // its total.
    scene.frames(1);
    EXPECT_FLOAT_EQ(player.health->currentHealth, 100.0f);
    EXPECT_FLOAT_EQ(player.bar->fillAmount(), 1.0f);

    // 100 - 60 leaves 40, and 40 / 100 gives the bar its 0.4.
    player.health->ApplyDamage(60.0f);
    EXPECT_TRUE(player.container->activeSelf());
    EXPECT_NEAR(player.bar->fillAmount(), 0.4f, 1e-6f);
    EXPECT_EQ(scene.audio().count(eng::AudioEventKind::OneShot, "hit"), 1u);
    EXPECT_FALSE(level.failed->activeSelf());

    player.health->ApplyDamage(40.0f);  // exactly to zero: dead
    EXPECT_TRUE(player.health->PlayerDied);
    EXPECT_FALSE(player.container->activeSelf());
    EXPECT_TRUE(level.failed->activeSelf());
    EXPECT_FLOAT_EQ(scene.engine.time().timeScale(), 0.0f);  // after the HUD's own 0.0001
    EXPECT_EQ(scene.audio().count(eng::AudioEventKind::OneShot, "dead"), 1u);

    player.health->ApplyDamage(10.0f);  // a bite after death hurts but does not kill again
    // Three hit sounds for the 60, the 40 and the 10: the fatal hit sounds as well. Health is not
    // held at zero, so 0 - 10 reads -10.
    EXPECT_EQ(scene.audio().count(eng::AudioEventKind::OneShot, "hit"), 3u);
    EXPECT_EQ(scene.audio().count(eng::AudioEventKind::OneShot, "dead"), 1u);
    EXPECT_FLOAT_EQ(player.health->currentHealth, -10.0f);
    EXPECT_NE(scene.engine.find("Hunter"), nullptr);  // no DeathObject: the player stays
    EXPECT_EQ(DamageManager::KilledAnimal, 0);        // the player is no kill
}

// The player's death froze time at 0 even with the level won and its completion on its way:
// the 3 s wait runs on game time, so nothing ever came.
TEST(DamageCharacterTest, ADeathAfterTheLevelIsWonLeavesTheCompletionToCome) {
    AnimalScene scene;
    auto level = scene.huntLevel(1);
    Character player = makeCharacter(scene, "Hunter", "Player");
    scene.frames(1);
    // The level index and the kill count must be in place before Complete_level, which finds the
    // target of 1 met by this one kill.
    GlobalScripts::CurrLevelIndex = 0;
    DamageManager::KilledAnimal = 1;
    level.hud->Complete_level();  // won: the completion follows in 3 s
    // 100 - 150 is well below zero, so the player does die, but a level already won shows no
    // failure and keeps time at 1.
    player.health->ApplyDamage(150.0f);
    EXPECT_TRUE(player.health->PlayerDied);
    EXPECT_FALSE(level.failed->activeSelf());
    EXPECT_FLOAT_EQ(scene.engine.time().timeScale(), 1.0f);
    scene.frames(200, 1.0 / 60.0);  // 3.3 s
    EXPECT_FLOAT_EQ(scene.engine.time().timeScale(), 0.001f) << "the completion came";
    EXPECT_FALSE(level.failed->activeSelf());
}

// No hunt level is built here, so there is no HUD to find. Fail must return quietly when called
// directly, and a death must still set PlayerDied and stop time, which shows that the stop does
// not depend on the HUD.
TEST(DamageCharacterTest, FailWithoutAHuntHudIsSkipped) {
    AnimalScene scene;
    Character player = makeCharacter(scene, "Hunter", "Player");
    scene.frames(1);
    player.health->Fail();
    player.health->ApplyDamage(150.0f);
    EXPECT_TRUE(player.health->PlayerDied);
    EXPECT_FLOAT_EQ(scene.engine.time().timeScale(), 0.0f);
}

TEST(DamageCharacterTest, AnEnemyDiesSilentlyOnHitsLeavesOneBodyAndIsCountedOnce) {
    AnimalScene scene;
    auto& tracker = scene.object("Objectives").addComponent<ObjectiveTracker>();
    Character tiger = makeCharacter(scene, "Tiger", "Enemy");
    auto& corpse = scene.engine.createTemplate("TigerBody");
    // A template, from which the death makes the one real body in the scene.
    tiger.health->DeathObject = &corpse;
    scene.frames(1);

    tiger.health->ApplyDamage(100.0f);
    // The tiger is already at 0 but leaves the engine only when a frame runs, so this call still
    // reaches a living object. It must not add a second death sound, kill or body.
    tiger.health->ApplyDamage(10.0f);  // another bullet in the same frame
    EXPECT_EQ(scene.audio().count(eng::AudioEventKind::OneShot, "hit"), 0u);
    EXPECT_EQ(scene.audio().count(eng::AudioEventKind::OneShot, "dead"), 1u);
    EXPECT_EQ(tracker.enemiesKilled, 1);
    EXPECT_FALSE(tiger.health->PlayerDied);
    EXPECT_FLOAT_EQ(scene.engine.time().timeScale(), 1.0f);
    scene.frames(1);
    EXPECT_EQ(scene.engine.find("Tiger"), nullptr);
    EXPECT_EQ(scene.engine.findObjectsOfType<DamageCharacter>().size(), 0u);
    int bodies = 0;
    // The template carries the same name as the body made from it, so templates are left out of
    // the count.
    for (auto* o : scene.engine.objects()) bodies += o->name() == "TigerBody" && !o->isTemplate() ? 1 : 0;
    EXPECT_EQ(bodies, 1);
}

// Both calls take health, 100 to 90 to 80, but only Damage sets the "Hit" trigger. It also plays
// the hit sound for an enemy, which ApplyDamage leaves silent, so the count of 1 comes from Damage
// alone.
TEST(DamageCharacterTest, OnlyDamageMakesALionFlinch) {
    AnimalScene scene;
    Character lion = makeCharacter(scene, "Lion_01", "Enemy");
    auto& animator = lion.object->addComponent<eng::Animator>();
    scene.frames(1);
    lion.health->ApplyDamage(10.0f);
    EXPECT_FALSE(animator.isTriggerSet("Hit"));
    lion.health->Damage(10.0f);
    EXPECT_TRUE(animator.isTriggerSet("Hit"));
    EXPECT_EQ(scene.audio().count(eng::AudioEventKind::OneShot, "hit"), 1u);  // Damage plays it for anyone
    EXPECT_FLOAT_EQ(lion.health->currentHealth, 80.0f);
}

// The bullet calls each struck zone's OnHit and then sends "ApplyDamage" up from the zone.
void bulletStrikes(const void* bullet, BulletHitReceiver& zone) {
    // The strike has to be noted before the message goes out: the message carries only an amount,
    // so this note is what ties it to a bullet.
    if (auto* c = zone.gameObject().getComponentInParent<DamageCharacter>()) c->NoteBulletStrike(bullet);
    zone.gameObject().sendMessageUpwards("ApplyDamage", eng::Value{10.0f});
}

TEST(DamageCharacterTest, TheBulletMessageCountsOncePerBulletWhateverZonesItStrikes) {
    AnimalScene scene;
    Character lion = makeCharacter(scene, "Lion", "Enemy");
    auto& body = scene.engine.createObject("Body", lion.object).addComponent<Hit_Body>();
    auto& mane = scene.engine.createObject("Mane", lion.object).addComponent<Hit_Normal>();
    // Sits on the same object as the DamageCharacter, right in the way of the upward message, to
    // show that it takes nothing from it.
    auto& animalHealth = lion.object->addComponent<DamageManager>();
    scene.frames(1);
    // Both hold 0 on purpose: bullets are told apart by address, never by value, so two separate
    // variables make two bullets.
    const int firstBullet = 0;
    const int secondBullet = 0;

    bulletStrikes(&firstBullet, body);
    // Same bullet and same frame, so the second zone costs nothing: 100 - 10 stays 90 until the
    // other bullet brings it to 80.
    bulletStrikes(&firstBullet, mane);
    EXPECT_FLOAT_EQ(lion.health->currentHealth, 90.0f);
    bulletStrikes(&secondBullet, mane);
    EXPECT_FLOAT_EQ(lion.health->currentHealth, 80.0f);
    // No strike is noted before this call, so it is not taken for a repeat of the last bullet: 80
    // - 5 = 75.
    lion.health->ApplyDamage(5.0f);  // a bite right after is its own hit
    EXPECT_FLOAT_EQ(lion.health->currentHealth, 75.0f);
    scene.frames(1);
    bulletStrikes(&firstBullet, body);  // a new frame is a new strike
    EXPECT_FLOAT_EQ(lion.health->currentHealth, 65.0f);
    EXPECT_FLOAT_EQ(animalHealth.hp, 100.0f);  // the message never reaches a DamageManager
}

}  // namespace
