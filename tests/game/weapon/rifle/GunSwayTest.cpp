// The view model's sway: how hard the player moves picks the bob, the look turn and the strafe
// lean the rifle, and a new rifle rises from below into its place.
#include <algorithm>

#include "game/weapon/rifle/FPSInputController.h"
#include "tests/game/weapon/rifle/RifleRig.h"

namespace {

const glm::vec3 kHeld{0.2f, -0.1f, 0.5f};  // the rig's rifle position under the camera

class Sway : public RifleRig {
protected:
    FPSInputController* input = nullptr;

    void SetUp() override {
        RifleRig::SetUp();
        input = &player->addComponent<FPSInputController>();
        input->walkSpeed = 3.0f;
        input->sprintSpeed = 6.0f;
    }
    void script(const std::string& text) { engine.service<eng::Input>().loadScript(text, "test"); }
    glm::vec3 held() const { return gun->transform().localPosition(); }
    // Peak-to-peak of the model's height over `seconds`.
    float bob(double seconds) {
        float low = held().y;
        float high = low;
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            frames(1);
            low = std::min(low, held().y);
            high = std::max(high, held().y);
        }
        return high - low;
    }
};

struct MoveCase {
    const char* name;
    const char* keys;  // held from the start
    float magnitude;
};

class SwayMagnitude : public Sway, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(SwayMagnitude, ComesFromTheMovementAxesAndTheSprintSpeed) {
    const MoveCase& c = GetParam();
    script(c.keys);
    frames(8);
    EXPECT_FLOAT_EQ(gun->magnitude, c.magnitude);
}

INSTANTIATE_TEST_SUITE_P(Cases, SwayMagnitude,
                         ::testing::Values(MoveCase{"Still", "", 0.0f}, MoveCase{"Forward", "0 key down W\n", 1.0f},
                                           MoveCase{"ForwardAndRight", "0 key down W\n0 key down D\n", 2.0f},
                                           MoveCase{"BackIsNoMovement", "0 key down S\n", 0.0f},
                                           MoveCase{"Sprint", "0 key down LeftShift\n", 6.0f},
                                           MoveCase{"SprintAndLeft", "0 key down LeftShift\n0 key down A\n", 12.0f}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(Sway, ANewRifleRisesIntoPlaceAndStandingStillHoldsIt) {
    EXPECT_NEAR(held().y, kHeld.y - 1.0f, 1e-6f) << "created one unit low";
    frames(2);  // past the first physics step
    EXPECT_GT(held().y, kHeld.y - 1.0f);
    realSeconds(4.0);
    // Still: no frequency, amplitude 0.05, so the model rests 0.05 x 0.3 above its place.
    EXPECT_NEAR(held().x, kHeld.x, 1e-4f);
    EXPECT_NEAR(held().y, kHeld.y + 0.015f, 1e-4f);
    EXPECT_NEAR(held().z, kHeld.z, 1e-6f);
    EXPECT_NEAR(bob(2.0), 0.0f, 1e-4f);
}

TEST_F(Sway, WalkingBobsTheRifleAndSprintingBobsItHarder) {
    realSeconds(4.0);
    const float still = bob(2.0);
    script("0 key down W\n");
    realSeconds(1.0);
    const float walking = bob(2.0);
    script("0 key down LeftShift\n");
    realSeconds(1.0);
    const float sprinting = bob(2.0);
    EXPECT_LT(still, 1e-4f);
    EXPECT_GT(walking, 0.005f);
    EXPECT_LT(walking, 0.06f) << "within the walking amplitude (0.1 x 0.3 either way)";
    EXPECT_GT(sprinting, walking * 1.2f);
    EXPECT_LT(sprinting, 0.12f);
}

TEST_F(Sway, TheLookTurnAndTheStrafeLeanTheRifle) {
    player->getComponent<FPSInputController>()->setEnabled(false);  // the look input is set here
    frames(1);
    look->lookDirection = {1.0f, 0.0f};  // 2 degrees of turn a frame
    engine.service<eng::Input>().setVirtualAxis("Horizontal", 1.0f);
    realSeconds(4.0);
    ASSERT_FLOAT_EQ(look->lookRotationChange.y, 2.0f);
    ASSERT_FLOAT_EQ(look->movementDirection.x, 1.0f);
    const glm::vec3 angles = gun->transform().localEulerAngles();
    EXPECT_NEAR(angles.y, 2.0f, 0.05f) << "the model follows the turn of the frame";
    EXPECT_NEAR(angles.z, 7.0f, 0.05f) << "and leans 7 degrees into the strafe";
}

}  // namespace
