/*
 * Checks scene components that show, hide, turn or move objects, and that they can be configured
 * from JSON. The fixtures build a small scene in UiFixture's engine; a test sets fields, toggles
 * objects or steps frames of 1/64 s, then reads transforms, active flags and the log. Components
 * that act on activation are added to an object that is still inactive, so their fields are in
 * place before they first run. Where a reference is missing, the tests expect the scene to stay as
 * it was and a single log line, even over several frames or activations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "UiFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneContent.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/mission/MGameController.h"
#include "game/mission/kit/WaterRenderer.h"
#include "game/ui/CameraFollowRotate.h"
#include "game/ui/CloudMovement.h"
#include "game/ui/CoverWhileShown.h"
#include "game/ui/FollowCameraWaterSwitch.h"
#include "game/ui/LinkedActivation.h"
#include "game/ui/LookAtPlayer.h"
#include "game/ui/RandomActivationRectangle.h"

namespace uitest {
namespace {

// Compares by the length of the difference, because rotations leave small float errors in the
// components. A failure prints the actual vector, since the check itself shows just a length.
void expectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_LT(glm::length(actual - expected), 1e-4f) << actual.x << " " << actual.y << " " << actual.z;
}

class SceneEffects : public UiFixture {};

TEST_F(SceneEffects, LinkedActivationKeepsItsObjectShownExactlyWhileItsOwnIs) {
    auto& native = engine.createObject("Native");
    native.setActive(false);
    auto& owner = engine.createObject("Owner");
    owner.setActive(false);
    // The owner is still off here, so native is linked before the first activation that has to
    // show it.
    owner.addComponent<LinkedActivation>().native = &native;
    owner.setActive(true);
    EXPECT_TRUE(native.activeSelf());
    owner.setActive(false);
    EXPECT_FALSE(native.activeSelf());
}

TEST_F(SceneEffects, CoverWhileShownHidesWhatWasShownAndGivesBackOnlyThat) {
    auto& shown = engine.createObject("Scope button");
    auto& hidden = engine.createObject("Hint");
    hidden.setActive(false);
    auto& owner = engine.createObject("Zoom");
    owner.setActive(false);
    auto& cover = owner.addComponent<CoverWhileShown>();
    // If the cover hid its own object too, the check on owner below would fail and the cover would
    // end itself.
    cover.covers = {&shown, &hidden, nullptr, &owner};  // an empty entry and itself are passed over
    // The second round shows that what to give back is worked out afresh: the hint must not slip
    // into that set after one cycle.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        owner.setActive(true);
        EXPECT_FALSE(shown.activeSelf());
        EXPECT_FALSE(hidden.activeSelf());
        EXPECT_TRUE(owner.activeSelf());
        owner.setActive(false);
        EXPECT_TRUE(shown.activeSelf());
        EXPECT_FALSE(hidden.activeSelf()) << "it was hidden before the cover came";
    }
    // Something gone while covered is skipped when the cover leaves.
    owner.setActive(true);
    // The cover still remembers this object from the activation above, so it has to notice that it
    // is gone before showing it again.
    engine.destroyImmediate(shown);
    owner.setActive(false);
    EXPECT_FALSE(hidden.activeSelf());
}

// A mission scene's controller with the water, the main camera and its listener, and the
// bullet-follow camera carrying the switch.
class MissionCameras : public UiFixture {
protected:
    // Wires the controller's references by hand. The follow object is switched off before it gets
    // its camera, so tests can add the switch and then trigger it by activating the object.
    MissionCameras() {
        mainCamera = &mainObject.addComponent<eng::Camera>();
        listener = &mainObject.addComponent<eng::AudioListener>();
        water = &engine.createObject("Water").addComponent<WaterRenderer>();
        auto& controllerObject = engine.createObject("GameController");
        controller = &controllerObject.addComponent<MGameController>();
        controller->mainCamera = mainCamera;
        controller->waterRenderer = water;
        followObject.setActive(false);
        followCamera = &followObject.addComponent<eng::Camera>();
        controller->bulletFollowCamera = followCamera;
        controller->player = &player;
        player.transform().setPosition({0.0f, 0.0f, 10.0f});
    }
    // These initializers run before the constructor body, and the base fixture's engine exists
    // before them, so the body can already use the three references.
    eng::GameObject& mainObject = engine.createObject("MainCamera");
    eng::GameObject& followObject = engine.createObject("FollowCamera");
    eng::GameObject& player = engine.createObject("Player");
    eng::Camera* mainCamera = nullptr;
    eng::Camera* followCamera = nullptr;
    eng::AudioListener* listener = nullptr;
    WaterRenderer* water = nullptr;
    MGameController* controller = nullptr;
};

TEST_F(MissionCameras, TheFollowCameraTakesTheWaterAndTheListenerWhileItIsActive) {
    followObject.addComponent<FollowCameraWaterSwitch>();
    followObject.setActive(true);
    // The water must render for the camera in use, and the listener on the main camera rests
    // meanwhile; both return to the main camera on deactivation.
    EXPECT_EQ(water->renderCamera.get(), followCamera);
    EXPECT_FALSE(listener->enabled());
    followObject.setActive(false);
    EXPECT_EQ(water->renderCamera.get(), mainCamera);
    EXPECT_TRUE(listener->enabled());
}

TEST_F(MissionCameras, WithoutAMissionControllerTheSwitchOnlyLogsOnce) {
    // The controller goes before the switch is added, so the switch finds none on its very first
    // activation.
    engine.destroyImmediate(controller->gameObject());
    followObject.addComponent<FollowCameraWaterSwitch>();
    for (int i = 0; i < 3; ++i) {
        followObject.setActive(true);
        followObject.setActive(false);
    }
    // Nothing in the setup assigns the water's camera, so null here means the switch did not touch
    // it, and the listener likewise stayed on. Three rounds still give one log line.
    EXPECT_EQ(water->renderCamera.get(), nullptr);
    EXPECT_TRUE(listener->enabled());
    EXPECT_EQ(engine.log().count("no MGameController.Instance; skipped"), 1u);
}

TEST_F(MissionCameras, LookAtPlayerFacesTheMissionPlayerEveryFrame) {
    auto& sign = engine.createObject("Sign").addComponent<LookAtPlayer>();
    run(1);
    // The test does not set target; the component takes it from the mission's player.
    EXPECT_EQ(sign.target.get(), &player.transform());
    expectNear(sign.transform().forward(), {0.0f, 0.0f, 1.0f});
    // A sign at rest already faces +z, as the test without a mission shows, so moving the player
    // to +x is what proves that it turns, and that it does so again after the first frame.
    player.transform().setPosition({10.0f, 0.0f, 0.0f});
    run(1);
    expectNear(sign.transform().forward(), {1.0f, 0.0f, 0.0f});
}

TEST_F(SceneEffects, LookAtPlayerWithoutAMissionStaysStill) {
    auto& sign = engine.createObject("Sign").addComponent<LookAtPlayer>();
    run(3);
    expectNear(sign.transform().forward(), {0.0f, 0.0f, 1.0f});
    EXPECT_EQ(engine.log().count("LookAtPlayer on 'Sign': no mission player"), 1u);
}

// Clouds drift along their own forward axis; past z 815.13 a cloud comes back at -815.13.
class Clouds : public UiFixture {
protected:
    // The clouds are given as transforms. The component sits on an object of its own, so moving a
    // cloud does not move the component's object.
    Clouds() {
        clouds = &engine.createObject("Sky").addComponent<CloudMovement>();
        clouds->cloud1 = &cloud1.transform();
        clouds->cloud2 = &cloud2.transform();
    }
    eng::GameObject& cloud1 = engine.createObject("Cloud1");
    eng::GameObject& cloud2 = engine.createObject("Cloud2");
    CloudMovement* clouds = nullptr;
};

TEST_F(Clouds, ACloudReachingTheFarEdgeComesBackAtTheSinglePrecisionNearEdge) {
    clouds->speed = 64.0f;  // one unit a frame
    cloud1.transform().setPosition({3.0f, 120.0f, 814.5f});
    cloud2.transform().setPosition({-7.0f, 90.0f, 0.0f});
    cloud2.transform().setEulerAngles({0.0f, 90.0f, 0.0f});  // drifts along x
    // Cloud1 goes from 814.5 to 815.5, past the edge, and is put back within the same frame, so
    // the edge check has to follow the move. Cloud2 faces +x and goes from -7 to -6.
    run(1);
    const glm::vec3 wrapped = cloud1.transform().position();
    EXPECT_EQ(wrapped.x, 3.0f);
    EXPECT_EQ(wrapped.y, 120.0f);
    EXPECT_EQ(wrapped.z, -815.13f);  // the float value, not a rounded double
    expectNear(cloud2.transform().position(), {-6.0f, 90.0f, 0.0f});
    run(1);
    // The 0.37 by which it overshot is dropped: the cloud restarts at exactly -815.13 and drifts
    // one unit on to -814.13.
    EXPECT_FLOAT_EQ(cloud1.transform().position().z, -814.13f);
}

TEST_F(Clouds, TheEdgeIsTheThresholdItself) {
    struct Case {
        float z;
        bool wraps;
    };
    const float edge = 815.13f;
    // The first case is the largest float below the edge and must stay, while the edge itself
    // wraps. The near edge must not wrap, or a cloud that has just come back would be caught
    // again.
    const Case cases[] = {{std::nextafter(edge, 0.0f), false}, {edge, true}, {900.0f, true}, {-815.13f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        cloud1.transform().setPosition({0.0f, 0.0f, c.z});
        // With no speed the frame adds nothing to z, so the result depends on the comparison
        // alone.
        clouds->speed = 0.0f;
        run(1);
        EXPECT_EQ(cloud1.transform().position().z, c.wraps ? -815.13f : c.z);
    }
}

TEST_F(Clouds, StandingCloudsNeverWrapAndMissingOnesAreSkipped) {
    clouds->cloud2 = nullptr;
    // This is just 0.13 short of the edge, so even a slight drift over the 200 frames would show.
    // The missing cloud2 is logged once, not once a frame.
    cloud1.transform().setPosition({0.0f, 0.0f, 815.0f});
    run(200);
    EXPECT_EQ(cloud1.transform().position().z, 815.0f);
    EXPECT_EQ(engine.log().count("no cloud2; skipped"), 1u);
}

// Moves its object in Update: the follow camera must use where the target ends the frame.
class Walker : public eng::Component {
public:
    // The true flag makes this a move in world space. The target below is turned to face +x, so
    // the same step in its own space would go along -z.
    void Update() override { transform().translate({1.0f, 0.0f, 0.0f}, true); }
};

TEST_F(SceneEffects, TheFollowCameraPlacesItselfAfterTheFramesMovement) {
    auto& target = engine.createObject("Target");
    target.transform().setEulerAngles({0.0f, 90.0f, 0.0f});  // forward +x
    struct Case {
        OffsetSpace space;
        bool lookAt;
        glm::vec3 position;  // with the target at (10, 0, 0) after its move
    };
    // Offset (0, 2, -5): behind the target in its own space is -x; in world space it is -z.
    const Case cases[] = {
        {OffsetSpace::Self, true, {5.0f, 2.0f, 0.0f}},
        {OffsetSpace::Self, false, {5.0f, 2.0f, 0.0f}},
        {OffsetSpace::World, true, {10.0f, 2.0f, -5.0f}},
        {OffsetSpace::World, false, {10.0f, 2.0f, -5.0f}},
    };
    auto& walker = target.addComponent<Walker>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.space)) + (c.lookAt ? " look" : " copy"));
        walker.setEnabled(false);
        // Each case starts at x 9 and the walker brings the target to 10 within the frame. A
        // camera placed before that move would end at x 4 instead of 5 in the target's space, or
        // at 9 instead of 10 in world space.
        target.transform().setPosition({9.0f, 0.0f, 0.0f});
        auto& camera = engine.createObject("FollowCam").addComponent<CameraFollowRotate>();
        camera.target = &target.transform();
        camera.offsetPosition = {0.0f, 2.0f, -5.0f};
        camera.offsetPositionSpace = c.space;
        camera.lookAt = c.lookAt;
        walker.setEnabled(true);
        run(1);
        expectNear(camera.transform().position(), c.position);
        // With lookAt the camera faces the target's final position, for example along (5, -2, 0)
        // from (5, 2, 0); without it the camera takes over the target's rotation, whose forward is
        // +x.
        const glm::vec3 expectedForward =
            c.lookAt ? glm::normalize(glm::vec3(10.0f, 0.0f, 0.0f) - c.position) : glm::vec3(1.0f, 0.0f, 0.0f);
        expectNear(camera.transform().forward(), expectedForward);
        // Removed at once, so the next case runs with a single follow camera.
        engine.destroyImmediate(camera.gameObject());
    }
}

// The effects as scene content names them: every field by its own name, from JSON.
TEST_F(SceneEffects, ContentConfiguresTheEffectsByTheirFieldNames) {
    // References are given by object name and resolve to what the field needs, a Transform for
    // target or a Text for guiText. Both clouds point at the camera's target, so their speed is 0;
    // a drift would shift the camera position expected below.
    const auto report = eng::loadSceneContent(engine, nlohmann::json::parse(R"({
      "objects": [
        { "name": "Target", "position": [0, 0, 10] },
        { "name": "Cam", "components": [ { "kind": "CameraFollowRotate", "fields": {
            "target": "Target", "offsetPosition": [0, 3, 0], "offsetPositionSpace": 1, "lookAt": false } } ] },
        { "name": "Line", "components": [ { "kind": "Text" } ] },
        { "name": "Typer", "components": [ { "kind": "AutoType", "fields": {
            "letterPause": 0.0, "StartTime": 0.0, "guiText": "Line", "message1": "Ok" } } ] },
        { "name": "Sky", "components": [ { "kind": "CloudMovement", "fields": {
            "cloud1": "Target", "cloud2": "Target", "speed": 0 } } ] },
        { "name": "Blink", "components": [ { "kind": "RandomActivationRectangle", "fields": { "waitTime": 2 } } ] },
        { "name": "Spark", "components": [ { "kind": "destroyAfter", "fields": { "destroyTime": 0.5 } } ] }
      ] })"),
                                              "effects-test");
    EXPECT_EQ(report.errors, 0) << testing::PrintToString(engine.log().lines());
    // The Ref turns false once the object is destroyed, where a plain pointer would dangle.
    eng::Ref<eng::GameObject> spark(engine.find("Spark"));
    // Eight frames are 0.125 s: enough for two letters without a pause, but well short of the
    // spark's 0.5 s. The further half second then carries it past its time.
    run(8);
    auto& camera = *engine.find("Cam")->getComponent<CameraFollowRotate>();
    expectNear(camera.transform().position(), {0.0f, 3.0f, 10.0f});  // world offset, rotation copied
    EXPECT_EQ(engine.find("Line")->getComponent<eng::Text>()->text, "Ok");
    EXPECT_EQ(engine.find("Blink")->getComponent<RandomActivationRectangle>()->waitTime, 2.0f);
    EXPECT_TRUE(spark);
    runSeconds(0.5);
    EXPECT_FALSE(spark);
}

TEST_F(SceneEffects, TheFollowCameraWithoutATargetStaysPut) {
    auto& camera = engine.createObject("FollowCam").addComponent<CameraFollowRotate>();
    camera.transform().setPosition({1.0f, 2.0f, 3.0f});
    run(2);
    expectNear(camera.transform().position(), {1.0f, 2.0f, 3.0f});
    // Two frames ran without a target, and one line is expected for both.
    EXPECT_EQ(engine.log().count("no target; skipped"), 1u);
}

}  // namespace
}  // namespace uitest
