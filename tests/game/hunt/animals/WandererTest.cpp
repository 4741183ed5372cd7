// The smaller behaviours: the wanderer, eating stops, the calm-to-aggressive swap, and the
// animal-AI package's health bar, strike and clean-up.
#include <gtest/gtest.h>

#include "AnimalScene.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "game/hunt/animals/ChangeAi.h"
#include "game/hunt/animals/Change_Health_Bar.h"
#include "game/hunt/animals/CheckAIWorking.h"
#include "game/hunt/animals/DamageCharacter.h"
#include "game/hunt/animals/DeadEnemy.h"
#include "game/hunt/animals/Enemy.h"
#include "game/hunt/animals/dinoDie.h"
#include "game/hunt/animals/kit/AnimalAI.h"

namespace {

using animals_test::AnimalScene;

// Exercises the wanderer, the eating stop, the swap to an aggressive model, the animal-AI
// component with its health bar, and the sounds and clips of dead animals. Each test builds a
// small scene, sets a few fields and steps frames of 0.02 s, so its frame counts stand for
// seconds. Random choices are steered by forcing new decisions until the wanted state comes up.
// Several results appear a frame or more after their cause, which is why checks are separated by
// single frames.
glm::vec2 ground(const eng::GameObject& o) {
    const glm::vec3 p = o.transform().position();
    return {p.x, p.z};
}

// Lets the wanderer decide until it picks `state`; the seeded source makes this repeatable.
bool decideUntil(AnimalScene& scene, Enemy& wanderer, int state) {
    for (int tries = 0; tries < 64; ++tries) {
        // Setting the timer to zero forces a new decision in the next frame; without it the
        // wanderer would keep its present state for a long time.
        wanderer.timethink = 0;
        scene.frames(1);
        if (wanderer.State() == state) return true;
    }
    return false;
}

TEST(WandererTest, IdleStandsAndTurnsRunHeadsForItsGoal) {
    AnimalScene scene;
    auto& raptor = scene.object("Raptor", {0, 50, 0});
    raptor.addComponent<eng::CharacterController>();
    auto& wanderer = raptor.addComponent<Enemy>();
    scene.frames(1);

    ASSERT_TRUE(decideUntil(scene, wanderer, 1));
    // The think time left must outlast the 30 frames below, or a new decision could end the idle
    // state while it is being observed.
    EXPECT_GE(wanderer.timethink, 99);
    const glm::vec2 stood = ground(raptor);
    const glm::quat facing = raptor.transform().rotation();
    scene.frames(30);
    EXPECT_EQ(wanderer.State(), 1);
    // Idle allows no sideways movement, so the comparison is exact; height is left out because the
    // animal is falling.
    EXPECT_EQ(ground(raptor), stood);
    EXPECT_LT(raptor.transform().position().y, 50.0f);  // no ground: it falls
    EXPECT_LT(wanderer.FallVelocity(), 0.0f);
    // Two equal unit rotations have a dot product of 1, so a lower value shows that it has turned.
    EXPECT_LT(glm::dot(facing, raptor.transform().rotation()), 0.9999f);

    ASSERT_TRUE(decideUntil(scene, wanderer, 0));
    const glm::vec2 from = ground(raptor);
    // The goal is compared on x and z only, since falling would otherwise change the distance as
    // well.
    const glm::vec2 goal(wanderer.targetPosition.x, wanderer.targetPosition.z);
    scene.frames(30);
    EXPECT_LT(glm::distance(ground(raptor), goal), glm::distance(from, goal));
    // The goal's x comes from a range that includes -200 and excludes 200.
    EXPECT_GE(goal.x, -200.0f);
    EXPECT_LT(goal.x, 200.0f);
}

// One distance between player and animal, and whether the swap is expected there.
struct SwapCase {
    float distance;
    bool swaps;
};

class Swap : public ::testing::TestWithParam<SwapCase> {};

TEST_P(Swap, TheCalmAnimalBecomesItsAggressiveModelOnlyCloserThanTwentyFive) {
    AnimalScene scene;
    auto& player = scene.object("Hunter", {GetParam().distance, 0, 0});
    player.setTag("Player");
    auto& angry = scene.engine.createTemplate("AngryBear");
    auto& calm = scene.object("CalmBear", {0, 0, 0});
    calm.addComponent<ChangeAi>().AggrasiveModel = &angry;
    scene.frames(1);
    // A second frame gives the removal of the calm animal time to take effect before it is looked
    // up by name.
    scene.frames(1);
    EXPECT_EQ(scene.engine.find("CalmBear") == nullptr, GetParam().swaps);
    // The template bears the same name but is not found by this lookup, so a result means that a
    // copy was spawned.
    eng::GameObject* spawned = scene.engine.find("AngryBear");
    EXPECT_EQ(spawned != nullptr, GetParam().swaps);
}

// The limit itself does not count as near: 25 keeps the calm animal, 24.99 replaces it.
INSTANTIATE_TEST_SUITE_P(Distances, Swap, ::testing::Values(SwapCase{25.0f, false}, SwapCase{24.99f, true}));

TEST(WandererTest, AnEatingStopHoldsFourSecondsWithStepsAndTheLookOut) {
    AnimalScene scene;
    scene.mission({0, 0, 500});
    auto deer = scene.animal("Deer", {0, 0, 0});
    deer.mover->waypoints = {{0, 0, 0}, {10, 0, 0}, {1000, 0, 0}};
    // The event belongs to waypoint 1, at x = 10. At 2 m/s the animal arrives after 5 s, eats for
    // 4 s and leaves at 9 s.
    deer.mover->events = {{1, "Eat", eng::Value{4.0f}}};
    auto& steps = deer.root->addComponent<eng::AudioSource>();
    steps.playOnAwake = false;
    steps.clip = eng::AudioClip{"step", 0.1f};
    deer.health->footStepAudioSource = &steps;
    deer.health->footStepDelay = 2.0f;  // a step a second at 2 m/s

    scene.frames(260);  // 5.2 s: at waypoint 1 since 5 s
    EXPECT_TRUE(deer.anim->GetBool("Eat"));
    EXPECT_FLOAT_EQ(deer.anim->GetFloat("Speed"), 0.0f);
    EXPECT_FLOAT_EQ(deer.root->transform().position().x, 10.0f);
    const std::size_t before = scene.audio().count(eng::AudioEventKind::Play, "step");
    // These 175 frames last 3.5 s, so at one step a second at least three more fall although the
    // animal stands still.
    scene.frames(175);  // 8.7 s
    EXPECT_FLOAT_EQ(deer.root->transform().position().x, 10.0f);
    EXPECT_GE(scene.audio().count(eng::AudioEventKind::Play, "step"), before + 3);
    scene.frames(25);  // 9.2 s: walking on
    EXPECT_GT(deer.root->transform().position().x, 10.0f);
    // The player is 500 away, so the look-out that comes with each step finds nobody.
    EXPECT_FALSE(deer.behaviour->enabled());
}

TEST(WandererTest, AnEatingAnimalStillNoticesAPlayerWithinAHundred) {
    AnimalScene scene;
    // The player is about 61 from the start and 60 from the eating place, in reach throughout;
    // only the timing of the step delays the notice.
    auto mission = scene.mission({10, 0, 60});
    auto deer = scene.animal("Deer", {0, 0, 0});
    deer.mover->waypoints = {{0, 0, 0}, {10, 0, 0}, {1000, 0, 0}};
    deer.mover->events = {{1, "Eat", eng::Value{4.0f}}};
    deer.mover->speed = 2.0f;
    // The delay of 11 over speed 2 gives 5.5 s. The checks fall at 5.4 s and 5.6 s, on either side
    // of that step.
    deer.health->footStepDelay = 11.0f;  // the first step just after 5.5 s, while eating
    scene.frames(270);
    EXPECT_FALSE(deer.behaviour->IsAttacking());  // no step yet: it has not looked up
    EXPECT_TRUE(deer.anim->GetBool("Eat"));
    scene.frames(10);
    EXPECT_TRUE(deer.behaviour->IsAttacking());
    EXPECT_FALSE(deer.mover->enabled());
    (void)mission;
}

// The pieces of one AI-driven animal that the tests read; the scene's objects own them, so the
// pointers hold only until the animal is removed.
struct AiAnimal {
    eng::GameObject* object = nullptr;
    AnimalAI* ai = nullptr;
    Change_Health_Bar* bar = nullptr;
    eng::GameObject* container = nullptr;
    eng::Image* image = nullptr;
};

AiAnimal makeAiAnimal(AnimalScene& scene) {
    AiAnimal a;
    a.object = &scene.object("Wolf", {0, 0, 0});
    a.ai = &a.object->addComponent<AnimalAI>();
    a.ai->startingHealth = 50.0f;
    a.ai->currentHealth = 50.0f;
    eng::OperationBinding toBar;
    // Damage reaches the bar through this binding, which names the operation on the same object;
    // without it the health would change but the bar would not.
    toBar.target = a.object;
    toBar.operation = "ChangeHealthBar";
    a.ai->onDamaged = {toBar};
    a.object->addComponent<CheckAIWorking>();
    a.container = &scene.engine.createObject("WolfBar", a.object);
    // The bar starts hidden, so a visible container later proves that damage showed it.
    a.container->setActive(false);
    a.image = &scene.engine.createObject("Fill", a.container).addComponent<eng::Image>();
    a.bar = &a.object->addComponent<Change_Health_Bar>();
    a.bar->Healthbar = a.image;
    return a;
}

TEST(WandererTest, ThePackagesDamageDrivesTheBarAndItsDeathRemovesTheAnimal) {
    AnimalScene scene;
    AiAnimal wolf = makeAiAnimal(scene);
    scene.frames(1);
    EXPECT_FLOAT_EQ(wolf.bar->TotalHealth, 50.0f);

    wolf.object->sendMessage("ApplyDamage", eng::Value{20.0f});  // a bullet's message
    EXPECT_TRUE(wolf.container->activeSelf());
    // A loss of 20 from 50 leaves 30, and 30 / 50 fills the bar to 0.6.
    EXPECT_NEAR(wolf.image->fillAmount(), 0.6f, 1e-6f);

    wolf.ai->TakeDamage(40.0f);  // below zero: an empty bar, hidden
    EXPECT_FALSE(wolf.container->activeSelf());
    EXPECT_TRUE(wolf.ai->IsDead());
    // Removal takes two frames: the AI component goes first, and the object follows once
    // CheckAIWorking sees that it is missing.
    scene.frames(1);  // the package's component goes
    EXPECT_NE(scene.engine.find("Wolf"), nullptr);
    scene.frames(1);  // CheckAIWorking removes what is left
    EXPECT_EQ(scene.engine.find("Wolf"), nullptr);
}

TEST(WandererTest, OnlyTheAggressiveSettingStrikesThePlayerOncePerPeriod) {
    for (int aggression : {0, 3}) {
        AnimalScene scene;
        auto& player = scene.object("Hunter", {0, 0, 1.5f});
        player.setTag("Player");
        auto& health = player.addComponent<DamageCharacter>();
        AiAnimal wolf = makeAiAnimal(scene);
        wolf.ai->aggression = aggression;
        scene.frames(1);
        // Two strikes of 10 fit into these 2 s, taking the player from 100 to 80; the next would
        // come at 3 s. With aggression 0 no strike lands.
        scene.frames(100);  // 2 s: strikes at 0 and 1.5 s
        EXPECT_FLOAT_EQ(health.currentHealth, aggression == 3 ? 80.0f : 100.0f) << aggression;
    }
}

TEST(WandererTest, DeadBodiesSoundOffAndDinosaursFallSlowly) {
    AnimalScene scene;
    auto& carcass = scene.object("Carcass");
    auto& source = carcass.addComponent<eng::AudioSource>();
    source.playOnAwake = false;
    auto& dead = carcass.addComponent<DeadEnemy>();
    dead.audioSource = &source;
    dead.deathClips = {eng::AudioClip{"groan", 1.0f}};
    // Switching the object off and on makes it activate again, this time with its source and clips
    // in place, and the death sound plays then.
    carcass.setActive(false);
    carcass.setActive(true);
    EXPECT_EQ(scene.audio().count(eng::AudioEventKind::Play, "groan"), 1u);
    auto& silent = scene.object("Silent").addComponent<DeadEnemy>();
    silent.audioSource = &source;
    EXPECT_EQ(scene.audio().count(eng::AudioEventKind::Play), 1u);

    auto& dino = scene.object("Rex");
    auto& clips = dino.addComponent<eng::Animation>();
    clips.addClip("Death", 2.0f);
    dino.addComponent<dinoDie>();
    scene.frames(1);
    EXPECT_TRUE(clips.isPlaying("Death"));
    // At half speed the 2 s clip takes 4 s.
    EXPECT_FLOAT_EQ(clips.state("Death")->speed, 0.5f);
}

}  // namespace
