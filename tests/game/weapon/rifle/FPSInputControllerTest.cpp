// Player input: movement, sprint, footsteps, the rifle command mapping, the frame check.
#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Terrain.h"
#include "game/weapon/rifle/FPSInputController.h"
#include "tests/game/weapon/rifle/RifleRig.h"

namespace {

// Puts a walking player on top of the rifle rig and drives it with timed input scripts, then reads
// position, rifle and look state after a number of frames. The rig's frame is 1/64 s, so 64 frames
// make one second and the expected distances come out as round numbers.
class PlayerInput : public RifleRig {
protected:
    FPSInputController* input = nullptr;
    eng::AudioSource* steps = nullptr;

    void SetUp() override {
        // The rig's own setup has to come first, since the player and the engine used below are
        // created there.
        RifleRig::SetUp();
        auto& mover = player->addComponent<eng::CharacterController>();
        input = &player->addComponent<FPSInputController>();
        input->controller = &mover;
        input->gravity = 0.0f;  // no ground here: keep the walk level
        input->walkSpeed = 3.0f;
        input->sprintSpeed = 6.0f;
        steps = &engine.createObject("Steps", player).addComponent<eng::AudioSource>();
        // With this off, a playing source can only mean that the controller started a footstep.
        steps->playOnAwake = false;
        input->footStepAudioSource = steps;
        input->footStepsClips = {{"step1", 0.3f}, {"step2", 0.3f}};
    }
    void script(const char* text) { engine.service<eng::Input>().loadScript(text, "test"); }
    glm::vec3 where() const { return player->transform().position(); }
};

TEST_F(PlayerInput, LeftShiftSprintsForwardAtTwiceTheSprintSpeedWithoutForwardInput) {
    script("0 key down LeftShift\n");
    frames(1);
    // Measured after one frame, when the key has been read, so the next 64 frames are a full
    // second of sprinting: 6 times 2 gives 12 units.
    const glm::vec3 from = where();
    frames(64);
    EXPECT_TRUE(input->isSprinting);
    EXPECT_FLOAT_EQ(input->speed, 6.0f);
    EXPECT_NEAR(where().z - from.z, 12.0f, 0.05f);
    EXPECT_NEAR(where().x - from.x, 0.0f, 1e-4f);
}

TEST_F(PlayerInput, PullingBackDoesNotWalkBackwardsNorPlayFootsteps) {
    script("0 key down S\n");
    // About 3.1 s at speed 3 adds up to over 9, enough for two footsteps if pulling back counted
    // as walking.
    frames(200);
    EXPECT_FLOAT_EQ(input->z, 0.0f);
    EXPECT_NEAR(glm::length(where()), 0.0f, 1e-5f);
    EXPECT_FALSE(steps->isPlaying());
}

TEST_F(PlayerInput, WalkingPlaysAFootstepEachFourUnitsOfSpeedTime) {
    script("0 key down W\n");
    frames(80);  // 1.25 s x 3 = 3.75: not yet past 4
    EXPECT_FALSE(steps->isPlaying());
    // Ninety frames are 1.41 s, and 1.41 times 3 is 4.2, now past the threshold of 4.
    frames(10);
    EXPECT_TRUE(steps->isPlaying());
    EXPECT_TRUE(steps->clip.name == "step1" || steps->clip.name == "step2");
    EXPECT_NEAR(where().z, 3.0f * 2.0f * 90.0f / 64.0f, 0.05f) << "forward runs at twice the side speed";
}

TEST_F(PlayerInput, NoFootstepClipsMeansSilenceNotACrash) {
    input->footStepsClips.clear();
    script("0 key down W\n");
    // Long enough to pass the threshold of 4 twice, so the empty list is really reached when a
    // step falls due.
    frames(200);
    EXPECT_FALSE(steps->isPlaying());
}

TEST_F(PlayerInput, RifleKeysMapToTheRifleInHand) {
    // The presses are spaced so that the first five checks, at about 0.15, 0.25, 0.35, 0.45 and
    // 0.55 s, each see the effect of exactly one more press.
    script(
        "0.10 key down Z\n0.12 key up Z\n"
        "0.20 key down X\n0.22 key up X\n"
        "0.30 key down C\n0.32 key up C\n"
        "0.40 key down V\n0.42 key up V\n"
        "0.50 mouse down right\n0.52 mouse up right\n"
        "0.60 mouse wheel 1\n0.70 mouse wheel 1\n0.80 mouse wheel -1\n");
    realSeconds(0.15);
    EXPECT_EQ(gun->Offset, glm::vec2(0.0f, -1.0f)) << "Z lowers the aim";
    realSeconds(0.1);
    EXPECT_EQ(gun->Offset, glm::vec2(0.0f, 0.0f));
    realSeconds(0.1);
    EXPECT_EQ(gun->Offset, glm::vec2(-1.0f, 0.0f));
    realSeconds(0.1);
    EXPECT_EQ(gun->Offset, glm::vec2(0.0f, 0.0f)) << "Z X C V once each leave the offset as it was";
    realSeconds(0.1);
    EXPECT_TRUE(gun->Zooming) << "Fire2 toggles the scope";
    realSeconds(0.25);
    EXPECT_EQ(gun->IndexZoom, 2);
    realSeconds(0.1);
    EXPECT_EQ(gun->IndexZoom, 1);
}

TEST_F(PlayerInput, HoldingFire1ShootsWheneverTheGateAllowsAndRReloads) {
    gun->SemiAuto = true;
    gun->FireRate = 0.25f;
    script("0.5 button down Fire1\n1.5 button up Fire1\n2.0 key down R\n2.02 key up R\n");
    realSeconds(1.6);
    // Shots fall at about 0.5, 0.75, 1.0 and 1.25 s. The fifth would be due only as the button
    // goes up. SemiAuto does not limit a held button to one shot; FireRate alone spaces them.
    EXPECT_EQ(bullets().size(), 4u) << "a shot every quarter second while held";
    realSeconds(0.45);
    EXPECT_EQ(gun->Clip, 0);
    EXPECT_GE(gun->gunState, 3);
}

TEST_F(PlayerInput, RightShiftHoldsTheBreathAndTheLookGetsTheMouse) {
    script("0 key down RightShift\n0 mouse move 20 -10\n");
    frames(1);
    EXPECT_FLOAT_EQ(look->breathTarget, 0.0f);
    // Mouse movement reaches the look at a tenth of its size, so 20 and -10 become 2 and -1. It is
    // a per-frame amount, which is why it is zero again below without new movement.
    EXPECT_EQ(look->lookDirection, glm::vec2(2.0f, -1.0f));
    script("0 key up RightShift\n");
    frames(1);
    EXPECT_FLOAT_EQ(look->breathTarget, 1.0f);
    EXPECT_EQ(look->lookDirection, glm::vec2(0.0f, 0.0f));
}

TEST_F(PlayerInput, GravityMovesByTheVelocityItselfAndTheGroundStopsTheFall) {
    input->gravity = -9.81f;
    auto& feet = engine.createObject("Feet", player);
    feet.transform().setLocalPosition({0.0f, -1.0f, 0.0f});
    input->groundCheck = &feet.transform();
    // The check must see only layer 9. If the player's capsule were included, the feet would
    // always report ground and the fall would never build up.
    input->groundMask = 1 << 9;  // the ground's layer, not the player's own capsule
    frames(8);
    const float dt = static_cast<float>(kFrame);
    // Eight frames of 1/64 s give about -1.23. The move adds that frame's velocity without another
    // factor of frame time, so the sum 36 puts the player about 5.5 units down.
    EXPECT_FLOAT_EQ(input->velocity.y, -9.81f * 8.0f * dt);
    // Each frame falls by the whole velocity of that frame: 1 + 2 + ... + 8 frames of gravity.
    EXPECT_NEAR(where().y, -9.81f * dt * 36.0f, 1e-3f);
    EXPECT_FALSE(input->isGrounded);

    auto& ground = engine.createObject("Ground");
    // Has to match the mask's bit 9, or the player would land on the box without ever counting as
    // grounded.
    ground.setLayer(9);
    ground.transform().setPosition({0.0f, -20.0f, 0.0f});
    // Two units high around -20 puts the top at -19, and feet one unit below the centre leave the
    // player at -18.
    ground.addComponent<eng::BoxCollider>().size = {40.0f, 2.0f, 40.0f};
    realSeconds(3.0);
    EXPECT_TRUE(input->isGrounded);
    EXPECT_NEAR(where().y, -18.0f, 0.1f) << "standing on the ground's top (feet 1 below the centre)";
    EXPECT_FLOAT_EQ(input->velocity.y, -9.81f * dt) << "grounded: each frame starts its fall afresh";
}

TEST_F(PlayerInput, TheWeaponHolderEasesATenthOfTheWayToThePoseEachFrame) {
    auto& holder = engine.createObject("Holder", player);
    auto& sprintPose = engine.createObject("Sprint Pose");
    sprintPose.transform().setPosition({0.0f, -1.0f, 0.0f});
    auto& walkPose = engine.createObject("Walk Pose");
    walkPose.transform().setPosition({0.0f, 0.0f, 0.0f});
    // Only the height is compared below: gravity is zero, so sprinting moves the player and this
    // child along z and leaves y to the easing.
    input->fpsWeapon = &holder.transform();
    input->sprintState = &sprintPose.transform();
    input->walkAndIdleState = &walkPose.transform();
    script("0 key down LeftShift\n");
    frames(1);
    EXPECT_NEAR(holder.transform().position().y, -0.1f, 1e-5f);
    frames(1);
    // A tenth of the remaining 0.9 is added to -0.1, which gives -0.19. The share is per frame, so
    // the gap shrinks by 0.9 each time and is about 0.0015 after 62 frames.
    EXPECT_NEAR(holder.transform().position().y, -0.19f, 1e-5f);
    frames(60);
    EXPECT_NEAR(holder.transform().position().y, -1.0f, 0.01f);
    script("0 key up LeftShift\n");
    frames(60);
    EXPECT_NEAR(holder.transform().position().y, 0.0f, 0.01f) << "back to the walking pose";
}

struct FrameCase {
    const char* name;
    double fps;
    std::size_t checks;
    bool lowered;
};

// PlayerInput is already a test fixture, so only the parameter interface is added; inheriting the
// full parameterised fixture would bring in a second test base.
class FrameCheck : public PlayerInput, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameCheck, PoorFrameRatesLowerTheDistancesOnce) {
    const FrameCase& c = GetParam();
    auto& island = engine.createObject("Island").addComponent<eng::Terrain>();
    input->terrain = &island;
    // The same real minute is cut into frames of the case's length, so the controller measures
    // exactly the rate under test.
    realSeconds(60.0, 1.0 / c.fps);
    EXPECT_EQ(engine.log().count("FPS "), c.checks);
    EXPECT_EQ(input->checkCount, static_cast<int>(c.checks));
    // Comparing the equality with the flag tests both directions: the poor rate must reach the
    // lowered value and the good rate must not have it.
    EXPECT_EQ(island.detailObjectDistance == 0.0f, c.lowered);
    EXPECT_EQ(island.treeDistance == 300.0f, c.lowered);
    EXPECT_FLOAT_EQ(island.treeBillboardDistance, 50.0f);
    EXPECT_EQ(mainCam->farClipPlane == 300.0f, c.lowered);
}

// The generator makes each case's name part of the test's name, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rates, FrameCheck,
                         ::testing::Values(FrameCase{"Poor35", 35.0, 1, true}, FrameCase{"Good60", 60.0, 6, false}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
