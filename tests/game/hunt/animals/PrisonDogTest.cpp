// The prison dog: follows a near player, stops short, bites on a timer through a bite collider
// that is live for one second of each bite.
#include <gtest/gtest.h>

#include "AnimalScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/NavMeshAgent.h"
#include "game/hunt/animals/DamageCharacter.h"
#include "game/hunt/animals/PrisonDogcontroller.h"
#include "game/hunt/animals/damageGiver.h"

namespace {

using animals_test::AnimalScene;

constexpr double kStep = 1.0 / 64;

struct Yard {
    AnimalScene scene;
    eng::GameObject* player = nullptr;
    DamageCharacter* playerHealth = nullptr;
    eng::GameObject* dogObject = nullptr;
    PrisonDogcontroller* dog = nullptr;
    eng::NavMeshAgent* agent = nullptr;
    eng::CapsuleCollider* jaw = nullptr;
    eng::GameObject* blood = nullptr;

    explicit Yard(glm::vec3 playerAt) {
        player = &scene.object("Hunter", playerAt);
        player->setTag("Player");
        player->addComponent<eng::CharacterController>();
        playerHealth = &player->addComponent<DamageCharacter>();
        blood = &scene.object("Blood");
        blood->setActive(false);

        dogObject = &scene.object("Dog");
        agent = &dogObject->addComponent<eng::NavMeshAgent>();
        dogObject->addComponent<eng::Animator>();
        dogObject->addComponent<eng::AudioSource>().playOnAwake = false;
        dog = &dogObject->addComponent<PrisonDogcontroller>();
        dog->punchRate = 1.0f;
        dog->attacksound = eng::AudioClip{"bite", 0.4f};
        dog->barksound = eng::AudioClip{"bark", 1.0f};
        eng::GameObject& mouth = scene.engine.createObject("Jaw", dogObject);
        mouth.transform().setLocalPosition({0, 0, 1.5f});
        jaw = &mouth.addComponent<eng::CapsuleCollider>();
        jaw->isTrigger = true;
        jaw->radius = 1.0f;
        jaw->setEnabled(false);
        mouth.addComponent<damageGiver>().DamageImage = blood;
        dog->enemycol = jaw;
    }
    std::size_t bites() { return scene.audio().count(eng::AudioEventKind::OneShot, "bite"); }
    void frames(int n) { scene.frames(n, kStep); }
};

TEST(PrisonDogTest, ANearPlayerIsFollowedToTheStoppingDistanceAFarOneIsNot) {
    Yard far({0, 0, 25});
    far.frames(10);
    EXPECT_FALSE(far.agent->hasPath());

    Yard near({0, 0, 20});
    near.frames(64);
    EXPECT_TRUE(near.agent->hasPath());
    EXPECT_FLOAT_EQ(near.agent->stoppingDistance, 2.0f);
    EXPECT_LT(near.dog->Distance(), 20.0f);
    EXPECT_GT(near.dogObject->getComponent<eng::Animator>()->GetFloat("speed"), 0.0f);
    near.frames(64 * 10);
    EXPECT_NEAR(near.dog->Distance(), 2.0f, 0.05f);
    EXPECT_GE(near.bites(), 1u);
}

TEST(PrisonDogTest, AtExactlyTheStoppingDistanceItTurnsAndBitesOncePerRate) {
    Yard y({2, 0, 0});  // to the dog's right
    y.frames(1);
    EXPECT_TRUE(y.dog->CanPunch());
    EXPECT_GT(y.dogObject->transform().eulerAngles().y, 0.0f);  // turning toward +x
    EXPECT_GT(y.dog->Yaw(), 0.0f);
    y.frames(64);  // the timer reaches 1 s but has not passed it
    EXPECT_EQ(y.bites(), 0u);
    y.frames(1);
    EXPECT_EQ(y.bites(), 1u);
    EXPECT_TRUE(y.dogObject->getComponent<eng::Animator>()->isTriggerSet("Attack"));
    // The biting frame reset the timer without adding to it: 65 more frames to pass 1 s again.
    y.frames(65);
    EXPECT_EQ(y.bites(), 1u);
    y.frames(1);
    EXPECT_EQ(y.bites(), 2u);
    EXPECT_NEAR(y.dogObject->transform().eulerAngles().y, 90.0f, 1.0f);
}

TEST(PrisonDogTest, TheBiteColliderIsLiveFromHalfASecondToOneAndAHalfAndHurtsOnce) {
    Yard y({0, 0, 2});
    y.dog->punchRate = 3.0f;  // bites far enough apart to see one window alone
    y.frames(194);            // the timer passes 3 s in frame 194: the first bite
    ASSERT_EQ(y.bites(), 1u);
    y.frames(31);
    EXPECT_FALSE(y.jaw->enabled());
    y.frames(2);
    EXPECT_TRUE(y.jaw->enabled());
    y.frames(2);  // a physics step has seen the jaw on the player
    EXPECT_FLOAT_EQ(y.playerHealth->currentHealth, 90.0f);
    EXPECT_TRUE(y.blood->activeSelf());
    y.frames(61);  // 1.5 s after the bite
    EXPECT_FALSE(y.jaw->enabled());
    EXPECT_EQ(y.scene.audio().count(eng::AudioEventKind::Play, "bark"), 1u);
    y.frames(3);  // a second after the touch
    EXPECT_FALSE(y.blood->activeSelf());
    EXPECT_FLOAT_EQ(y.playerHealth->currentHealth, 90.0f);
}

TEST(PrisonDogTest, ADeadDogStandsStillAndNeverBites) {
    Yard y({0, 0, 2});
    y.dog->dead = true;
    y.frames(300);
    EXPECT_FALSE(y.agent->enabled());
    EXPECT_EQ(y.bites(), 0u);
    EXPECT_FLOAT_EQ(y.playerHealth->currentHealth, 100.0f);
    y.scene.engine.destroy(y.jaw->gameObject());
    y.frames(1);
    EXPECT_EQ(y.scene.engine.log().count("Script was destroyed"), 1u);
}

}  // namespace
