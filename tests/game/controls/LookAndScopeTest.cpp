// The player's hands on the rig: the mouse tilts the view through the look controller's pivot
// (clamped, with the rifle's kick and the bolt's roll), a view turned from outside is taken
// over, and every scope control reaches the rifle in hand, whichever it is.
#include <cmath>

#include <glm/geometric.hpp>

#include "game/weapon/rifle/FPSInputController.h"
#include "tests/game/weapon/rifle/RifleRig.h"

namespace {

// Degrees the view looks above the horizon.
float elevation(const eng::Transform& view) { return glm::degrees(std::asin(glm::clamp(view.forward().y, -1.f, 1.f))); }

class Hands : public RifleRig {
protected:
    FPSInputController* inputController = nullptr;
    Gun* second = nullptr;  // a second rifle, in hand in the scope tests

    void SetUp() override {
        RifleRig::SetUp();
        look->cameraPivot = &mainCam->transform();
        inputController = &player->addComponent<FPSInputController>();
        // The scope controls are bound to the rig, as the island's content binds them.
        slider->onValueChanged.clear();
        eng::OperationBinding binding;
        binding.target = player;
        binding.operation = "sliderValue";
        slider->onValueChanged.push_back(binding);
    }

    void hands(const char* script) { ASSERT_EQ(engine.service<eng::Input>().loadScript(script, "hands"), 0); }

    // A second rifle beside the first, taken in hand: the first one's model is hidden.
    void secondRifleInHand() {
        auto& rifle = engine.createObject("Second Rifle", &mainCam->gameObject());
        auto& clips = rifle.addComponent<eng::Animation>();
        clips.playAutomatically = false;
        clips.addClip("Idle", 1.0f, eng::WrapMode::Loop);
        second = &rifle.addComponent<Gun>();
        second->NormalCamera = mainCam;
        second->ZoomFOVLists = {30.0f, 15.0f, 8.0f, 4.0f};
        second->simpleAim = aim;
        second->mainSlider = slider;
        second->time = timeManager;
        for (eng::Image* overlay : scopes) second->crossHairOwnUse.push_back(overlay);
        handler->Guns = {gun, second};
        gun->gameObject().setActive(false);
        gun->Active = false;
        frames(2);
        ASSERT_EQ(handler->current(), second);
    }
};

TEST_F(Hands, TheMouseTiltsTheViewWithinThePitchLimit) {
    frames(2);
    ASSERT_NEAR(elevation(mainCam->transform()), 0.0f, 1e-4f);
    hands("0 mouse move 0 40\n");  // 40 px up: 4 units of look at 2 degrees each
    frames(3);
    EXPECT_NEAR(elevation(mainCam->transform()), 8.0f, 1e-3f) << "mouse up looks up";
    EXPECT_NEAR(player->transform().forward().y, 0.0f, 1e-6f) << "the body stays upright";

    hands("0 mouse move 0 -100000\n");
    frames(3);
    EXPECT_NEAR(elevation(mainCam->transform()), -look->pitchLimit, 1e-3f) << "held at the limit";
    EXPECT_NEAR(look->pitch, look->pitchLimit, 1e-4f);
}

TEST_F(Hands, TheKickClimbsTheViewAndTheBoltRollRightsItself) {
    gun->KickPower = 6.0f;
    frames(16);  // past the rifle's fire-rate gate
    gun->Shoot();
    ASSERT_EQ(gun->gunState, 1) << "the shot went off";
    frames(64);  // one second: the kick is spent
    EXPECT_NEAR(elevation(mainCam->transform()), 6.0f, 0.05f) << "the shot's kick reaches the camera";

    look->cameraRotationOffset = {0.0f, 0.0f, 20.0f};  // as the rifle writes it when the bolt starts
    frames(1);
    const float roll = mainCam->transform().localEulerAngles().z;
    EXPECT_GT(roll, 15.0f) << "the bolt rolls the camera";
    frames(128);
    EXPECT_NEAR(mainCam->transform().localEulerAngles().z, 0.0f, 0.05f) << "and the view rights itself";
}

// The scenario runner's `aim` turns the camera itself; the look controller goes on from there.
TEST_F(Hands, AViewTurnedFromOutsideIsTakenOver) {
    player->transform().setPosition({0.0f, 0.0f, 0.0f});
    frames(2);
    const glm::vec3 target{30.0f, 12.0f, 40.0f};
    mainCam->transform().lookAt(target);
    const glm::vec3 aimed = mainCam->transform().forward();
    frames(5);
    EXPECT_GT(glm::dot(mainCam->transform().forward(), aimed), 0.99999f) << "the aimed view holds";
    EXPECT_NEAR(player->transform().forward().y, 0.0f, 1e-5f) << "the yaw went to the body";
    const float before = elevation(mainCam->transform());
    hands("0 mouse move 0 10\n");
    frames(3);
    EXPECT_NEAR(elevation(mainCam->transform()), before + 2.0f, 1e-2f) << "the mouse turns on from the aimed view";
}

TEST_F(Hands, TheScopeButtonsAndTheSliderActOnTheRifleInHand) {
    secondRifleInHand();
    handler->ZoomButton();
    frames(3);
    EXPECT_TRUE(second->Zooming) << "the SCOPE button scopes the rifle in hand";
    EXPECT_FALSE(gun->Zooming);
    EXPECT_FALSE(aim->gameObject().activeSelf());
    EXPECT_TRUE(scopes[0]->gameObject().activeSelf()) << "with its overlay, which the next frame leaves up";
    slider->setValue(2.0f);
    EXPECT_EQ(second->IndexZoom, 2);
    handler->ZoomButton1();
    frames(2);
    EXPECT_FALSE(second->Zooming);
    EXPECT_TRUE(aim->gameObject().activeSelf());
    EXPECT_FALSE(scopes[0]->gameObject().activeSelf());
}

TEST_F(Hands, TheRightButtonScopesAsTheScopeButtonDoes) {
    secondRifleInHand();
    hands("0 mouse down right\n0.05 mouse up right\n");
    frames(8);
    EXPECT_TRUE(second->Zooming);
    EXPECT_FLOAT_EQ(slider->value(), 0.15f);
    EXPECT_TRUE(slider->gameObject().activeSelf()) << "the zoom slider shows";
    EXPECT_FALSE(aim->gameObject().activeSelf()) << "the red crosshair goes";
    EXPECT_TRUE(scopes[0]->gameObject().activeSelf()) << "the scope overlay shows";
    hands("0 mouse down right\n0.05 mouse up right\n");
    frames(8);
    EXPECT_FALSE(second->Zooming) << "a second press unscopes";
    EXPECT_TRUE(aim->gameObject().activeSelf());
    EXPECT_FALSE(scopes[0]->gameObject().activeSelf());
}

TEST_F(Hands, TheSliderFollowsTheWheelWhileScoped) {
    secondRifleInHand();
    slider->setMaxValue(3.0f);
    hands("0 mouse wheel 1\n");
    frames(3);
    EXPECT_EQ(second->IndexZoom, 1) << "unscoped, the wheel only picks the level";
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    handler->ZoomButton();
    struct Step {
        const char* script;
        int level;
        float slider;
    };
    for (const Step& s :
         {Step{"0 mouse wheel 1\n", 1, 1.0f}, Step{"0 mouse wheel 1\n", 2, 2.0f}, Step{"0 mouse wheel 1\n", 3, 3.0f},
          Step{"0 mouse wheel 1\n", 3, 3.0f}, Step{"0 mouse wheel -1\n", 2, 2.0f}, Step{"0 mouse wheel -1\n", 1, 1.0f},
          Step{"0 mouse wheel -1\n", 0, 0.15f}, Step{"0 mouse wheel -1\n", 0, 0.15f}}) {
        hands(s.script);
        frames(3);
        EXPECT_EQ(second->IndexZoom, s.level) << s.script;
        EXPECT_FLOAT_EQ(slider->value(), s.slider) << s.script;
        EXPECT_TRUE(second->Zooming) << "the wheel never unscopes";
    }
}

}  // namespace
