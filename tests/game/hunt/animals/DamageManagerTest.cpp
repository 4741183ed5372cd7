// A mission animal's health: hits, its bar, the turn to attack, death and the kill count.
#include <gtest/gtest.h>

#include "AnimalScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/hunt/animals/Hit_Brain.h"
#include "game/hunt/animals/Hit_Head.h"
#include "game/mission/MGameManager.h"

namespace {

using animals_test::AnimalScene;
using animals_test::MissionAnimal;

// Damages a mission animal and times how it notices the player, in a scene stepped frame by frame.
// Struck builds a mission needing two kills, an animal with head and brain zones and a body
// template; the tests shoot the zones or call ApplyDamage directly, then read health, bar, log and
// the kill count kept in MGameManager. Walker gives the animal a path and a step sound instead, so
// steps and noticing can be counted against elapsed time. Frames must run between the steps,
// because zones look up their health at start and a destroyed object is gone only after the next
// frame.
struct Struck {
    AnimalScene scene;
    animals_test::Mission mission = scene.mission({0, 0, 300}, 2);
    MissionAnimal deer = scene.animal("Deer", {0, 0, 0});
    Hit_Head* head = nullptr;
    Hit_Brain* brain = nullptr;
    eng::GameObject* body = nullptr;

    Struck() {
        head = &scene.engine.createObject("Head", deer.root).addComponent<Hit_Head>();
        brain = &scene.engine.createObject("Brain", deer.root).addComponent<Hit_Brain>();
        body = &scene.engine.createTemplate("DeerBody");
        deer.health->deadbody = body;
        // The zones' Start runs in this frame and finds the DamageManager on the root, so it has
        // to come before the first shot.
        scene.frames(1);
    }
    // The first two points lie 100 apart, which is the shot's distance. The bullet's 10 is
    // multiplied by the zone: a head or brain at 3 takes 30.
    void shoot(DamageZone& zone) { zone.DamageAnimal({0, 0, -100}, {0, 0, 0}, 10, {0, 0, 1}, 3000); }
};

TEST(DamageManagerTest, FourHeadShotsOfThirtyShowTheBarThenKillOnce) {
    Struck s;
    // Health starts at 100 and the bar shows the share left: 70, 40, then 10 out of 100.
    const float bars[] = {0.7f, 0.4f, 0.1f};
    for (float expected : bars) {
        s.shoot(*s.head);
        EXPECT_NEAR(s.deer.bar->fillAmount(), expected, 1e-5f);
        EXPECT_TRUE(s.deer.canvas->activeSelf());
        EXPECT_TRUE(s.deer.behaviour->enabled());
        EXPECT_TRUE(s.deer.behaviour->IsAttacking());
        s.scene.frames(1);
    }
    EXPECT_TRUE(s.scene.engine.log().contains("Healt Is70"));
    EXPECT_TRUE(s.scene.engine.log().contains("Healt Is10"));
    EXPECT_EQ(MGameManager::Instance().killedAnimalCount, 0);

    // The fourth shot takes 10 down to -20. The log prints that value as it is, not raised to
    // zero.
    s.shoot(*s.head);
    EXPECT_TRUE(s.scene.engine.log().contains("Healt Is-20"));
    EXPECT_EQ(MGameManager::Instance().killedAnimalCount, 1);
    EXPECT_TRUE(s.deer.root->isScheduledForRemoval());
    // The reference is taken while the object still exists, scheduled for removal; it turns false
    // once the next frame has removed it.
    eng::Ref<eng::GameObject> deer(s.deer.root);
    s.scene.frames(1);
    EXPECT_FALSE(deer);
    EXPECT_NE(s.scene.engine.find("DeerBody"), nullptr);
    EXPECT_EQ(DamageManager::KilledAnimal, 0);  // a mission kill is the mission's count
}

TEST(DamageManagerTest, ZonesStruckAfterTheKillingHitInTheSameFrameAreIgnored) {
    Struck s;
    // With 30 left, one head shot of 10 times 3 lands exactly on zero, which already counts as
    // death.
    s.deer.health->hp = 30.0f;
    s.shoot(*s.head);   // kills
    s.shoot(*s.brain);  // same bullet, second zone
    s.shoot(*s.head);   // another bullet, same frame
    EXPECT_FLOAT_EQ(s.deer.health->hp, 0.0f);
    // One line for three hits shows that the two later ones stop before logging, subtracting or
    // counting a kill.
    EXPECT_EQ(s.scene.engine.log().count("Healt Is"), 1u);
    EXPECT_EQ(MGameManager::Instance().killedAnimalCount, 1);
    s.scene.frames(1);
    EXPECT_EQ(s.scene.engine.findObjectsOfType<DamageManager>().size(), 0u);
    EXPECT_EQ(MGameManager::Instance().killedAnimalCount, 1);
}

TEST(DamageManagerTest, TheLastRequiredKillCompletesTheMissionAndLaterKillsAskAgain) {
    AnimalScene scene;
    auto mission = scene.mission({0, 0, 300}, 2);
    MissionAnimal herd[] = {scene.animal("A", {0, 0, 0}), scene.animal("B", {10, 0, 0}), scene.animal("C", {20, 0, 0})};
    scene.frames(1);

    // Each hit of 200 exceeds the full 100, so one call is one kill. The first leaves the count at
    // 1 of 2 and nothing is scheduled.
    herd[0].health->ApplyDamage(200, {}, 10.0f, 2);
    EXPECT_FALSE(scene.engine.log().contains("Mission Completed"));
    EXPECT_FALSE(mission.controller->isInvoking("ActivateMissionCompleteDialog"));

    herd[1].health->ApplyDamage(200, {}, 10.0f, 2);
    EXPECT_EQ(scene.engine.log().count("Mission Completed"), 1u);
    EXPECT_TRUE(mission.controller->isInvoking("ActivateMissionCompleteDialog"));

    // The third kill passes the total of 2 and still reports completion, so the check is not
    // limited to the moment the total is reached.
    herd[2].health->ApplyDamage(200, {}, 10.0f, 2);
    EXPECT_EQ(scene.engine.log().count("Mission Completed"), 2u);
    EXPECT_EQ(MGameManager::Instance().killedAnimalCount, 3);
}

TEST(DamageManagerTest, ADeathWithoutAMissionControllerOrBodyStillCountsAndChecks) {
    AnimalScene scene;
    // There is no mission here to set the total, so the test writes it to the shared manager
    // itself.
    MGameManager::Instance().totalAnimalToKill = 1;
    auto deer = scene.animal("Deer", {0, 0, 0});
    scene.frames(1);
    deer.health->ApplyDamage(100, {}, 5.0f, 0);
    EXPECT_EQ(MGameManager::Instance().killedAnimalCount, 1);
    EXPECT_TRUE(scene.engine.log().contains("Mission Completed"));
    scene.frames(1);
}

TEST(DamageManagerTest, ThePlainFormOnlySubtractsAndDies) {
    Struck s;
    // The form without a fourth argument records the distance and subtracts, but writes no log
    // line, shows no bar and leaves the behaviour off.
    s.deer.health->ApplyDamage(30, {}, 12.0f);
    EXPECT_FLOAT_EQ(s.deer.health->hp, 70.0f);
    EXPECT_FLOAT_EQ(s.deer.health->DistanceDamage(), 12.0f);
    EXPECT_FALSE(s.scene.engine.log().contains("Healt Is"));
    EXPECT_FALSE(s.deer.behaviour->enabled());
    EXPECT_FALSE(s.deer.canvas->activeSelf());
    s.deer.health->ApplyDamage(70, {}, 12.0f);
    EXPECT_EQ(MGameManager::Instance().killedAnimalCount, 1);
}

struct Walker {
    AnimalScene scene;
    animals_test::Mission mission;
    MissionAnimal deer;
    explicit Walker(float playerDistance, float pathSpeed)
        : mission(scene.mission({playerDistance, 0, 0})), deer(scene.animal("Deer", {0, 0, 0}, pathSpeed)) {
        auto& steps = deer.root->addComponent<eng::AudioSource>();
        steps.playOnAwake = false;
        steps.clip = eng::AudioClip{"step", 0.2f};
        deer.health->footStepAudioSource = &steps;
        // The path runs at right angles to the player's direction, so the distance only grows:
        // from 90, ten units of walking give about 90.6, still within 100.
        deer.mover->waypoints = {{0, 0, 0}, {0, 0, -1000}};  // walks away from the player
    }
    std::size_t steps() { return scene.audio().count(eng::AudioEventKind::Play, "step"); }
};

TEST(DamageManagerTest, FootstepsComeEveryDelayOverSpeedAndLookForThePlayer) {
    Walker w(150.0f, 2.0f);  // 10 / 2: a step every 5 s; the player is out of reach
    w.scene.frames(245);     // 4.9 s
    EXPECT_EQ(w.steps(), 0u);
    w.scene.frames(10);
    EXPECT_EQ(w.steps(), 1u);
    EXPECT_FALSE(w.deer.behaviour->enabled());
    w.scene.frames(250);
    EXPECT_EQ(w.steps(), 2u);
}

TEST(DamageManagerTest, APlayerWithinAHundredIsNoticedAtTheNextStep) {
    Walker w(90.0f, 2.0f);
    // After 4.8 s the player has been in reach all along, yet the animal looks only when a step
    // falls, at 5 s.
    w.scene.frames(240);
    EXPECT_FALSE(w.deer.behaviour->enabled());
    w.scene.frames(20);
    EXPECT_TRUE(w.deer.behaviour->enabled());
    EXPECT_TRUE(w.deer.behaviour->IsAttacking());
}

TEST(DamageManagerTest, AStandingMoverMakesNoStepsAndNoticesNobody) {
    Walker w(10.0f, 0.0f);
    // These frames make 20 s, time for several steps at speed 2. At speed 0 no step falls, so even
    // a player 10 away goes unnoticed.
    w.scene.frames(1000);
    EXPECT_EQ(w.steps(), 0u);
    EXPECT_FALSE(w.deer.behaviour->enabled());
}

}  // namespace
