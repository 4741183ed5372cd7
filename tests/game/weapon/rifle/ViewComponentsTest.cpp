// The small view components: walking and idle poses, the thermal zoom, the inspection camera,
// the bullet spawner.
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "game/weapon/rifle/CamAndWeapAnims.h"
#include "game/weapon/rifle/CameraLookSc.h"
#include "game/weapon/rifle/FPSInputController.h"
#include "game/weapon/rifle/ThermalCamView.h"
#include "game/weapon/rifle/fireOn.h"
#include "tests/game/weapon/rifle/RifleRig.h"

namespace {

// One input pair and the pose expected from it. GoogleTest uses `name` in the test's own name, so
// it must be unique and hold only letters and digits.
struct PoseCase {
    const char* name;
    float x;
    float z;
    bool walking;
};

// RifleRig already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class WalkPoses : public RifleRig, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(WalkPoses, ForwardOrRightInputWalksAndEverythingElseIdles) {
    const PoseCase& c = GetParam();
    auto& rig = engine.createObject("Rig");
    auto& source = rig.addComponent<FPSInputController>();
    // Left enabled, the component could overwrite x and z from the idle input before the poses
    // read them.
    source.setEnabled(false);  // its axes are set by hand here
    source.x = c.x;
    source.z = c.z;
    auto& animator = rig.addComponent<eng::Animator>();
    auto& poses = rig.addComponent<CamAndWeapAnims>();
    poses.fPSInputController = &source;
    poses.anim = &animator;
    poses.mainWeaponCamera = &mainCam->transform();
    poses.fpsWeaponCamera = &weaponCam->transform();
    // The offsets all differ from one another and from zero, so the positions checked below show
    // which pose was applied to which camera.
    poses.camPosAnim = {0.0f, 0.1f, 0.0f};
    poses.camAngleAnim = {0.0f, 0.0f, 2.0f};
    poses.weapPosAnim = {0.0f, -0.2f, 0.0f};
    frames(1);
    EXPECT_EQ(poses.isWalk, c.walking);
    EXPECT_EQ(poses.isIdle, !c.walking);
    EXPECT_EQ(animator.GetBool("Walking"), c.walking);
    EXPECT_EQ(animator.GetBool("Idle"), !c.walking);
    const glm::vec3 weaponAt = weaponCam->transform().localPosition();
    // camPosAnim serves both poses: walking puts it on the main camera and weapPosAnim on the
    // weapon camera, while idling puts it on the weapon camera and leaves the main camera at zero.
    EXPECT_EQ(weaponAt, c.walking ? poses.weapPosAnim : poses.camPosAnim);
    EXPECT_EQ(mainCam->transform().localPosition(), c.walking ? poses.camPosAnim : glm::vec3(0.0f));
}

// LeftOnly guards the sign: an input of -1 on x must idle, so a test for any non-zero input would
// be wrong.
INSTANTIATE_TEST_SUITE_P(Cases, WalkPoses,
                         ::testing::Values(PoseCase{"Forward", 0.0f, 0.5f, true}, PoseCase{"Right", 1.0f, 0.0f, true},
                                           PoseCase{"LeftOnly", -1.0f, 0.0f, false},
                                           PoseCase{"Still", 0.0f, 0.0f, false}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

using Views = RifleRig;

TEST_F(Views, TheThermalCameraZoomsWithTheMainCamera) {
    auto& thermalObject = engine.createObject("Thermal");
    auto& thermal = thermalObject.addComponent<eng::Camera>();
    thermalObject.addComponent<ThermalCamView>().NormalCam = mainCam;
    mainCam->fieldOfView = 12.5f;
    frames(1);
    EXPECT_FLOAT_EQ(thermal.fieldOfView, 12.5f);
}

TEST_F(Views, FireOnSpawnsTheTemplateHereUnturned) {
    auto& spawner = engine.createObject("Spawner");
    spawner.transform().setPosition({3.0f, 1.0f, 2.0f});
    // The quarter turn makes the check on direction count: a copy that took the spawner's rotation
    // would face along x and give a dot product of 0, not 1.
    spawner.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    auto& fire = spawner.addComponent<fireOn>();
    fire.bullet = bulletTemplate;
    fire.fire();
    auto shots = bullets();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->transform().position(), glm::vec3(3.0f, 1.0f, 2.0f));
    EXPECT_NEAR(glm::dot(shots[0]->transform().forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-6f);
    // Without a template fire() must do nothing, so the count stays at the one bullet from the
    // first call.
    fire.bullet = nullptr;
    fire.fire();
    EXPECT_EQ(bullets().size(), 1u);
}

// Adds an inspection camera, a model to turn and one part to look at, the magazine. The remaining
// part buttons have no anchors here.
class Inspection : public RifleRig {
protected:
    CameraLookSc* looker = nullptr;
    eng::GameObject* model = nullptr;
    eng::GameObject* magAnchor = nullptr;

    void SetUp() override {
        RifleRig::SetUp();
        model = &engine.createObject("Model");
        auto& cameraObject = engine.createObject("Inspect Camera");
        looker = &cameraObject.addComponent<CameraLookSc>();
        looker->gun = model;
        // Starts as an empty marker; the part buttons move it, and the camera then travels towards
        // it.
        looker->targetPos = &engine.createObject("Target Pos").transform();
        looker->targetLook = &engine.createObject("Target Look").transform();
        magAnchor = &engine.createObject("Mag Anchor");
        magAnchor->transform().setPosition({1.0f, 0.0f, -1.0f});
        looker->mag = &magAnchor->transform();
        auto& magLook = engine.createObject("Mag Look");
        magLook.transform().setPosition({1.0f, -0.5f, 0.0f});
        looker->magLook = &magLook.transform();
    }
    // The model's turn about its vertical axis after `count` frames, degrees.
    float turnOver(int count) {
        // The cross product's y gives the turn its sign and the dot product its size. The result
        // lies between -180 and 180, so a measured turn must stay under half a circle.
        const glm::vec3 before = model->transform().forward();
        frames(count);
        const glm::vec3 after = model->transform().forward();
        return glm::degrees(std::atan2(glm::cross(before, after).y, glm::dot(before, after)));
    }
    void swipe(float value) { engine.service<eng::Input>().setVirtualAxis("Mouse X", value); }
};

// Each measurement lasts 32 / 64 = 0.5 s. The model starts at -10 degrees per second and turns -5.
// A swipe of 1.7 makes that -10 - 10 = -20, so it turns -10; -1.2 reverses both parts to +20 and
// gives 10. At 0 only the direction is left: +10 per second, so 5.
TEST_F(Inspection, SwipesOfAWholeUnitSetTheTurnAndAddToIt) {
    frames(1);
    EXPECT_NEAR(turnOver(32), -5.0f, 1e-3f) << "10 degrees per second, one way";
    swipe(0.9f);
    EXPECT_NEAR(turnOver(32), -5.0f, 1e-3f) << "a swipe under 1 changes nothing";
    swipe(1.7f);
    EXPECT_NEAR(turnOver(32), -10.0f, 1e-3f) << "the swipe adds 10 degrees per second";
    swipe(-1.2f);
    EXPECT_NEAR(turnOver(32), 10.0f, 1e-3f) << "turned the other way, and the swipe adds its own";
    swipe(0.0f);
    EXPECT_NEAR(turnOver(32), 5.0f, 1e-3f) << "the direction stays";
}

TEST_F(Inspection, APartButtonMovesInAndBackReturnsToTurning) {
    frames(1);
    looker->MagFun();
    EXPECT_FALSE(looker->rotate);
    EXPECT_EQ(looker->targetPos->position(), magAnchor->transform().position());
    // Ten seconds are 640 frames, and (127/128)^640 is about 0.0066. A starting gap of 1.41 units
    // shrinks to about 0.0093, barely inside the 0.01 allowed below, so a shorter wait can fail.
    realSeconds(10.0);  // each frame's new 2 s turn closes 1/128 of what is left
    const eng::Transform& camera = looker->transform();
    EXPECT_NEAR(glm::distance(camera.position(), magAnchor->transform().position()), 0.0f, 0.01f);
    const glm::vec3 toLook = glm::normalize(looker->magLook->position() - camera.position());
    EXPECT_NEAR(glm::dot(camera.forward(), toLook), 1.0f, 1e-3f);
    EXPECT_NEAR(turnOver(16), 0.0f, 1e-4f) << "the model holds still in part view";

    looker->Back();
    EXPECT_TRUE(looker->rotate);
    // Rounded to 134 frames, or 2.09 s, which is just past the 128 frames of a 2 s move. The
    // return has to finish, not merely come closer, to meet the much tighter limit of 0.0001.
    realSeconds(2.1);
    EXPECT_NEAR(glm::distance(camera.position(), glm::vec3(0.0f, 0.0f, -2.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(camera.forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-5f);
}

}  // namespace
