// The scope: zoom levels, scoped sensitivity, the zoom slider and overlays, pitch, switching.
#include <cmath>

#include "tests/game/weapon/rifle/RifleRig.h"

namespace {

using Zoom = RifleRig;

// One zoom command from a given level. ZoomDelta moves the index and leaves the scope flag alone,
// while ZoomToggle also raises the scope; at the top level it wraps to 0 and lowers it.
struct StepCase {
    const char* name;
    int start;
    bool toggle;  // ZoomToggle, else ZoomDelta(plus)
    // Only a positive value steps up. Zero counts as down, so from level 2 it leads to 1.
    int plus;
    int index;
    bool zooming;
};

class ZoomSteps : public RifleRig, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ZoomSteps, StayWithinTheZoomList) {
    const StepCase& c = GetParam();
    // The rig gets its first frame before the fields are overwritten, so start-up work cannot
    // replace the case's values.
    frames(1);
    gun->IndexZoom = c.start;
    gun->Zooming = false;
    if (c.toggle) {
        gun->ZoomToggle();
    } else {
        gun->ZoomDelta(c.plus);
    }
    EXPECT_EQ(gun->IndexZoom, c.index);
    EXPECT_EQ(gun->Zooming, c.zooming);
}

INSTANTIATE_TEST_SUITE_P(Cases, ZoomSteps,
                         ::testing::Values(StepCase{"UpFromZero", 0, false, 1, 1, false},
                                           StepCase{"UpAtTop", 2, false, 1, 2, false},
                                           StepCase{"DownAtZero", 0, false, -1, 0, false},
                                           StepCase{"ZeroCountsAsDown", 2, false, 0, 1, false},
                                           StepCase{"ToggleUp", 0, true, 0, 1, true},
                                           StepCase{"ToggleAtTopUnscopes", 2, true, 0, 0, false}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(Zoom, ScopedAtTenDegreesTheLookSensitivityIs016) {
    // Set before the first frame, because the rifle then stores this angle in fovTemp as the one
    // to return to when unscoped.
    mainCam->fieldOfView = 60.0f;
    frames(1);
    ASSERT_FLOAT_EQ(gun->fovTemp, 60.0f);
    gun->IndexZoom = 2;  // 10 degrees
    gun->Zoom();
    frames(1);
    // 60 + (10 - 60) x 0.1 = 55. Each frame covers a tenth of what is left, so the angle closes in
    // on 10 without a sudden jump.
    EXPECT_FLOAT_EQ(mainCam->fieldOfView, 55.0f) << "a tenth of the way each frame";
    // After 121 frames in all, 50 x 0.9^121 or about 0.00015 degrees remain, well inside the
    // tolerance below.
    frames(120);
    EXPECT_NEAR(mainCam->fieldOfView, 10.0f, 1e-3f);
    EXPECT_NEAR(gun->MouseSensitiveZoom, 0.16f, 1e-6f);
    frames(1);
    EXPECT_NEAR(look->sensitivityXMultiplier, 0.16f, 1e-6f);
    EXPECT_NEAR(look->sensitivityYMultiplier, 0.16f, 1e-6f);
    EXPECT_TRUE(look->scopeSway);
    EXPECT_FALSE(weaponCam->enabled()) << "the weapon view hides while scoped";

    gun->Zoom();
    frames(120);
    EXPECT_NEAR(mainCam->fieldOfView, 60.0f, 1e-3f);
    EXPECT_FLOAT_EQ(look->sensitivityXMultiplier, 1.0f);
    EXPECT_TRUE(weaponCam->enabled());
}

TEST_F(Zoom, TheScopeButtonsSwapTheCrosshairForThisMissionsOverlay) {
    MGameManager::Instance().MissionNumber = 4;  // overlay 4 mod 3 = 1
    frames(1);
    gun->ZoomButton();
    EXPECT_TRUE(gun->Zooming);
    EXPECT_FLOAT_EQ(slider->value(), 0.15f);
    EXPECT_EQ(gun->IndexZoom, 0) << "0.15 selects the weakest level";
    EXPECT_FALSE(aim->gameObject().activeSelf());
    EXPECT_TRUE(scopes[1]->gameObject().activeSelf());
    EXPECT_FALSE(scopes[0]->gameObject().activeSelf());

    // The slider value is cut down to a whole level, not rounded: 1.7 selects level 1, just as
    // 0.15 selects 0.
    slider->setValue(1.7f);
    EXPECT_EQ(gun->IndexZoom, 1);
    gun->ZoomButton1();
    EXPECT_FALSE(gun->Zooming);
    EXPECT_FALSE(slider->gameObject().activeSelf());
    EXPECT_TRUE(aim->gameObject().activeSelf());
    EXPECT_FALSE(scopes[1]->gameObject().activeSelf());
}

TEST_F(Zoom, ASliderReachingPastTheListNeverSelectsALevelOutsideIt) {
    slider->setMaxValue(5.0f);  // content slip: the list has three levels
    frames(1);
    // 4.6 is cut to 4 and then held at 2, the last index of the list. The later 3.0 is out of
    // range too but must not log a second time.
    slider->setValue(4.6f);
    EXPECT_EQ(gun->IndexZoom, 2);
    EXPECT_TRUE(gun->Zooming);
    slider->setValue(3.0f);
    EXPECT_EQ(gun->IndexZoom, 2);
    EXPECT_EQ(engine.log().count("lies outside the zoom list"), 1u) << "said once";
    // Sixty frames leave 0.9^60, about 0.2 percent, of the way to the target angle, hence the
    // wider tolerance.
    frames(60);
    EXPECT_NEAR(mainCam->fieldOfView, 10.0f, 0.1f) << "the scope reads the top level";
}

TEST_F(Zoom, UnscopedTheSliderIsHeldAtZero) {
    frames(1);
    slider->setValue(1.0f);
    ASSERT_TRUE(gun->Zooming);
    // Clears the flag directly instead of pressing a scope button, so the slider and the crosshair
    // have to be put right by the rifle's own frame step.
    gun->Zooming = false;
    frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_TRUE(aim->gameObject().activeSelf());
}

TEST_F(Zoom, SoundsFollowTheSlowMotionDownToHalfSpeed) {
    frames(1);
    // The pitch equals the time scale with a floor of 0.5: 0.004 is raised to 0.5, while 0.8
    // passes unchanged.
    engine.time().setTimeScale(0.004f);
    frames(1);
    EXPECT_FLOAT_EQ(audio->pitch, 0.5f);
    engine.time().setTimeScale(0.8f);
    frames(1);
    EXPECT_FLOAT_EQ(audio->pitch, 0.8f);
}

TEST_F(Zoom, SwitchingRiflesActivatesTheNextAndSetsTheSliderRange) {
    auto& secondObject = engine.createObject("Rifle2", &mainCam->gameObject());
    secondObject.addComponent<eng::Animation>();
    Gun& second = secondObject.addComponent<Gun>();
    second.NormalCamera = mainCam;
    // The slider's maximum is the last index of the list in hand, so two levels give 1 and the
    // first rifle's three give 2.
    second.ZoomFOVLists = {30.0f, 15.0f};
    handler->Guns = {gun, &second};
    frames(1);
    // Leaves the first rifle scoped at its top level, so that the switch has something to reset.
    gun->IndexZoom = 2;
    gun->Zooming = true;

    handler->SwitchGun();
    EXPECT_EQ(handler->current(), &second);
    EXPECT_FALSE(gun->gameObject().activeSelf());
    EXPECT_FALSE(gun->Active);
    EXPECT_EQ(gun->IndexZoom, 0);
    EXPECT_FALSE(gun->Zooming);
    EXPECT_TRUE(second.Active);
    EXPECT_FLOAT_EQ(slider->maxValue(), 1.0f);

    handler->SwitchGun();
    EXPECT_EQ(handler->current(), gun) << "after the last comes the first";
    EXPECT_FLOAT_EQ(slider->maxValue(), 2.0f);

    mainCam->setEnabled(false);
    handler->SwitchGun();
    EXPECT_EQ(handler->current(), gun) << "no switching while the rig's camera is off";
}

TEST_F(Zoom, TheRifleInHandIsTheOneWhoseModelIsShown) {
    // The hunt HUD shows only the model of the rifle chosen in the shop; the handler's index
    // still names the first.
    auto& secondObject = engine.createObject("Rifle2", &mainCam->gameObject());
    secondObject.addComponent<eng::Animation>();
    Gun& second = secondObject.addComponent<Gun>();
    second.NormalCamera = mainCam;
    second.ZoomFOVLists = {30.0f, 15.0f};
    handler->Guns = {gun, &second};
    // Hides the first model behind the handler's back: no switch is made, so the handler has to go
    // by which rifle is active.
    gun->gameObject().setActive(false);
    frames(1);
    EXPECT_EQ(handler->current(), &second);
    handler->ZoomAdjust(1);
    EXPECT_EQ(second.IndexZoom, 1) << "commands reach the shown rifle";

    // Tells the two starting points apart: from the second rifle the next one wraps to the first,
    // whereas from the stale index it would be the second again.
    handler->SwitchGun();
    EXPECT_EQ(handler->current(), gun) << "switching goes on from the rifle in hand";

    gun->gameObject().setActive(false);
    second.gameObject().setActive(false);
    EXPECT_EQ(handler->current(), gun) << "with none shown, the indexed rifle";
}

}  // namespace
