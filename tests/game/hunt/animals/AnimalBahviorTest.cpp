// A hurt mission animal: bites in range, chases, gives up far away, goes when the player dies.
#include <gtest/gtest.h>

#include "AnimalScene.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/mission/MGameController.h"

namespace {

using animals_test::AnimalScene;
using animals_test::MissionAnimal;

constexpr double kStep = 1.0 / 64;  // binary-exact frames: chase steps of 1/64 add up exactly

struct Fight {
    AnimalScene scene;
    animals_test::Mission mission;
    MissionAnimal deer;
    explicit Fight(float playerX) : mission(scene.mission({playerX, 0, 0})), deer(scene.animal("Deer", {0, 0, 0})) {
        deer.health->ApplyDamage(10, {}, 50.0f, 0);  // hurt before it has walked a step
    }
    float health() const { return mission.playerHealth->playerHealth; }
    float gap() const { return mission.player->transform().position().x - deer.root->transform().position().x; }
    void frames(int n) { scene.frames(n, kStep); }
};

TEST(AnimalBahviorTest, APlayerExactlyAtBiteRangeIsBittenAtOnceThenEveryDelay) {
    Fight f(15.0f);
    EXPECT_TRUE(f.deer.behaviour->IsAttacking());
    EXPECT_FALSE(f.deer.mover->enabled());
    f.frames(1);
    EXPECT_FLOAT_EQ(f.health(), 50.0f);
    EXPECT_TRUE(f.mission.blood->activeSelf());
    EXPECT_FLOAT_EQ(f.deer.mover->speed, 0.0f);
    EXPECT_FLOAT_EQ(f.deer.anim->GetFloat("Speed"), 0.0f);
    EXPECT_TRUE(f.deer.anim->isTriggerSet("Attack"));

    // The player steps out and back in: the next bite still waits for the delay.
    f.mission.player->transform().setPosition({40, 0, 0});
    f.frames(32);
    f.mission.player->transform().setPosition({f.deer.root->transform().position().x + 10.0f, 0, 0});
    f.frames(150);  // 2.84 s after the bite
    EXPECT_FLOAT_EQ(f.health(), 50.0f);
    f.frames(12);
    EXPECT_FLOAT_EQ(f.health(), 0.0f);
}

TEST(AnimalBahviorTest, AChasingAnimalRunsAtItsSpeedWithItsFootstepsBack) {
    Fight f(20.0f);
    f.frames(64);
    EXPECT_FLOAT_EQ(f.gap(), 19.0f);
    EXPECT_FLOAT_EQ(f.deer.mover->speed, 2.0f);
    EXPECT_FLOAT_EQ(f.deer.anim->GetFloat("Speed"), 1.0f);
    EXPECT_FLOAT_EQ(f.health(), 100.0f);
    f.frames(4 * 64 + 1);  // within 15: the bite, and it stands
    EXPECT_FLOAT_EQ(f.health(), 50.0f);
    const float bitingGap = f.gap();
    f.frames(64);
    EXPECT_FLOAT_EQ(f.gap(), bitingGap);
}

struct GiveUpCase {
    float playerX;
    bool givesUp;
};

class GiveUp : public ::testing::TestWithParam<GiveUpCase> {};

TEST_P(GiveUp, TheCheckAfterJustOverTwentySecondsSendsItBackOnlyBeyondOneHundredFifty) {
    Fight f(GetParam().playerX);
    f.frames(1280);  // backTime is exactly 20: no check yet
    EXPECT_TRUE(f.deer.behaviour->IsAttacking());
    f.frames(1);  // checked here, with the gap at playerX - 1281/64
    EXPECT_EQ(f.deer.behaviour->IsAttacking(), !GetParam().givesUp);
    EXPECT_EQ(f.deer.behaviour->enabled(), !GetParam().givesUp);
    EXPECT_EQ(f.deer.mover->enabled(), GetParam().givesUp);
    EXPECT_EQ(f.deer.mover->isMoving(), GetParam().givesUp);

    MGameController::playerDead.raise();  // only a listening animal goes
    f.frames(1);
    EXPECT_EQ(f.scene.engine.find("Deer") != nullptr, GetParam().givesUp);
}

INSTANTIATE_TEST_SUITE_P(Gaps, GiveUp,
                         ::testing::Values(GiveUpCase{150.0f + 1281.0f / 64.0f, false},
                                           GiveUpCase{150.0f + 1282.0f / 64.0f, true}));

TEST(AnimalBahviorTest, ThePlayersDeathRemovesTheAttackingAnimalsOnly) {
    Fight f(10.0f);
    f.scene.animal("Grazer", {0, 0, 50});  // grazes out of reach
    MissionAnimal second = f.scene.animal("Second", {5, 0, 0});
    second.health->ApplyDamage(10, {}, 50.0f, 0);
    f.frames(1);  // both bite: 100 - 50 - 50, the mission fails and raises playerDead
    EXPECT_FLOAT_EQ(f.health(), 0.0f);
    f.frames(1);
    EXPECT_EQ(f.scene.engine.find("Deer"), nullptr);
    EXPECT_EQ(f.scene.engine.find("Second"), nullptr);
    EXPECT_NE(f.scene.engine.find("Grazer"), nullptr);
}

TEST(AnimalBahviorTest, TheGroundRaySetsTheHeightOnItsLayersOnly) {
    Fight f(100.0f);
    auto& ground = f.scene.object("Ground", {0, -3, 0});
    ground.addComponent<eng::BoxCollider>().size = {1000, 2, 1000};
    f.frames(1);
    EXPECT_FLOAT_EQ(f.deer.root->transform().position().y, 0.0f);  // mask 0 sees nothing
    f.deer.behaviour->ignoreMask = 1;                              // layer 0
    f.frames(1);
    EXPECT_FLOAT_EQ(f.deer.root->transform().position().y, -2.0f);
    EXPECT_TRUE(f.scene.engine.log().contains("Ground"));
}

}  // namespace

namespace {

TEST(AnimalBahviorTest, WithoutAMissionPlayerAHurtAnimalStandsAndSaysSoOnce) {
    AnimalScene scene;  // a hunt level: no mission controller
    MissionAnimal deer = scene.animal("Deer", {0, 0, 0});
    scene.frames(10);
    deer.health->ApplyDamage(10, {}, 50.0f, 0);
    deer.health->ApplyDamage(10, {}, 50.0f, 0);
    const glm::vec3 stood = deer.root->transform().position();
    scene.frames(100, 1.0 / 64);
    EXPECT_TRUE(deer.behaviour->IsAttacking());
    EXPECT_FALSE(deer.mover->enabled());
    EXPECT_EQ(deer.root->transform().position(), stood);
    deer.behaviour->GoBack();
    deer.health->ApplyDamage(10, {}, 50.0f, 0);  // woken up again
    scene.frames(1);
    EXPECT_TRUE(deer.behaviour->IsAttacking());
    EXPECT_EQ(scene.engine.log().count("no mission player"), 1u);
}

}  // namespace
