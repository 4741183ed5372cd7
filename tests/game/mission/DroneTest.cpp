/*
 * Takes a mission's drone through its two states, parked and flying, and checks that everything
 * tied to them changes together: physics, colliders, sound, buttons, cameras and the player.
 * Someone tagged as the player entering the boarding area brings up the drive button,
 * ActivateDrone seats the player and starts the flight, and EjectFromDrone undoes it. The tests
 * call the triggers and the controller directly or move objects and run frames, and steer through
 * virtual input axes. They rely on the mission having started, since that gives the drone its
 * start position.
 */
#include <gtest/gtest.h>

#include "MissionScene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/mission/EdgeClimbTriggerActivate.h"
#include "game/mission/kit/DroneFlightController.h"
#include "game/mission/kit/MiniMap.h"
#include "game/mission/kit/WaterRenderer.h"

namespace missiontest {
namespace {

// Works on the drone of the shared mission scene and adds two colliders of its own to walk into
// triggers: one tagged "Player" and one untagged.
class Drone : public MissionScene {
protected:
    Drone() {
        // The first tick starts the mission, which puts the drone at its spawn point before a test
        // touches it.
        engine.tick(0.02);
        walker = &engine.createObject("Walker");
        walker->setTag("Player");
        walkerBody = &walker->addComponent<eng::BoxCollider>();
        stranger = &engine.createObject("Stranger").addComponent<eng::BoxCollider>();
    }
    eng::Rigidbody& body() { return *drone().getComponent<eng::Rigidbody>(); }
    eng::BoxCollider& bodyCollider() { return *drone().getComponent<eng::BoxCollider>(); }
    eng::BoxCollider& boardingArea() { return *at("Drone/BoardingArea").getComponent<eng::BoxCollider>(); }
    DroneFlightController& flight() { return *drone().getComponent<DroneFlightController>(); }
    eng::Camera* waterCamera() { return at("Water").getComponent<WaterRenderer>()->renderCamera.get(); }

    // The parked row of the drone's state table.
    void expectParked(bool driveShown) {
        // Parked, the drone is a plain body under gravity that can be bumped into and boarded.
        // Flying turns gravity and both colliders off and the flight controller on.
        EXPECT_TRUE(body().useGravity);
        EXPECT_FALSE(flight().enabled());
        EXPECT_TRUE(boardingArea().enabled());
        EXPECT_TRUE(bodyCollider().enabled());
        EXPECT_FALSE(drone().getComponent<eng::AudioSource>()->isPlaying());
        EXPECT_FALSE(drone().getComponent<TimeManager>()->isDriving);
        // The one part of the parked state that varies: hidden at the start of the scene, shown
        // right after ejecting.
        EXPECT_EQ(shown("HUD/DriveButton"), driveShown);
        EXPECT_FALSE(shown("HUD/EjectButton"));
        EXPECT_TRUE(player().activeSelf());
        EXPECT_TRUE(shown("HUD/OnFoot"));
        EXPECT_TRUE(shown("HUD/OnFoot2"));
        EXPECT_FALSE(shown("HUD/DronePanel"));
        EXPECT_FALSE(shown("Drone/DroneCamera"));
    }

    // Stands in for the player at the triggers only; the player who is seated and set down is
    // player(), another object.
    eng::GameObject* walker = nullptr;
    eng::BoxCollider* walkerBody = nullptr;
    eng::BoxCollider* stranger = nullptr;
};

TEST_F(Drone, TheDriveButtonShowsWhileThePlayerStandsInTheBoardingArea) {
    expectParked(false);
    // The stranger has no "Player" tag, so neither the button nor the log reacts to it.
    activator().OnTriggerEnter(*stranger);
    EXPECT_FALSE(shown("HUD/DriveButton"));
    activator().OnTriggerEnter(*walkerBody);
    EXPECT_TRUE(shown("HUD/DriveButton"));
    activator().OnTriggerExit(*walkerBody);
    EXPECT_FALSE(shown("HUD/DriveButton"));
    activator().OnTriggerEnter(*walkerBody);
    EXPECT_TRUE(shown("HUD/DriveButton"));
    EXPECT_EQ(engine.log().count("Player Enter"), 2u);
    EXPECT_EQ(engine.log().count("Player Exit"), 1u);
}

TEST_F(Drone, WalkingIntoTheBoardingAreaOffersTheDriveButton) {
    // A real walk: the area is a trigger child of the drone's body, 6 m wide around it.
    walker->transform().setPosition({3.0f, 0.5f, 30.0f});
    // Contacts are found during a tick, so each move needs one before its effect can be checked.
    engine.tick(0.02);
    EXPECT_FALSE(shown("HUD/DriveButton"));
    walker->transform().setPosition({3.0f, 0.5f, 6.5f});  // 2.5 m from the drone's centre
    engine.tick(0.02);
    EXPECT_TRUE(shown("HUD/DriveButton"));
    walker->transform().setPosition({3.0f, 0.5f, 30.0f});
    engine.tick(0.02);
    EXPECT_FALSE(shown("HUD/DriveButton"));
    EXPECT_EQ(engine.log().count("Player Enter"), 1u);
    EXPECT_EQ(engine.log().count("Player Exit"), 1u);
}

TEST_F(Drone, BoardingGoesFromParkedToFlying) {
    // Entering first brings the drive button up, so its disappearance below is the work of
    // boarding.
    activator().OnTriggerEnter(*walkerBody);
    engine.time().setTimeScale(0.05f);                      // slow motion running
    drone().transform().setPosition({40.0f, 0.0f, 40.0f});  // dropped somewhere after an earlier ride
    controller().ActivateDrone();

    EXPECT_EQ(at("HUD/Zoom").getComponent<eng::Slider>()->value(), 0.0f);
    EXPECT_FALSE(body().useGravity);
    EXPECT_TRUE(drone().getComponent<TimeManager>()->isDriving);
    // Boarding ends slow motion: the scale set to 0.05 above is back to 1.
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_EQ(drone().transform().position(), glm::vec3(3, 0.5f, 4));  // back at its start: the mission's spawn
    EXPECT_TRUE(flight().enabled());
    EXPECT_FALSE(boardingArea().enabled());
    EXPECT_FALSE(bodyCollider().enabled());
    EXPECT_TRUE(drone().getComponent<eng::AudioSource>()->isPlaying());
    EXPECT_FALSE(shown("HUD/DriveButton"));
    EXPECT_TRUE(shown("HUD/EjectButton"));

    EXPECT_FALSE(player().activeSelf());
    // The player is switched off but hangs under the seat, and so is carried along with the drone.
    EXPECT_EQ(player().transform().parent(), &at("Drone/Seat").transform());
    EXPECT_FALSE(shown("HUD/OnFoot"));
    EXPECT_FALSE(shown("HUD/OnFoot2"));
    EXPECT_TRUE(shown("HUD/DronePanel"));
    EXPECT_TRUE(shown("Drone/DroneCamera"));
    EXPECT_EQ(waterCamera(), at("Drone/DroneCamera").getComponent<eng::Camera>());
    EXPECT_TRUE(logged("Drone Active"));
}

TEST_F(Drone, EjectingInTheAirSetsThePlayerDownAtTheSeatAndDropsTheDrone) {
    controller().ActivateDrone();
    auto& input = engine.service<eng::Input>();
    input.setVirtualAxis("DroneLift", 1.0f);
    input.setVirtualAxis("Vertical", 1.0f);
    engine.runFrames(50, 0.02);  // a second of flight: 4 m up, 8 m ahead
    input.setVirtualAxis("DroneLift", 0.0f);
    input.setVirtualAxis("Vertical", 0.0f);
    // Taken before ejecting, because the drone and its seat start to fall afterwards.
    const glm::vec3 seat = at("Drone/Seat").transform().position();
    EXPECT_NEAR(seat.y, 5.5f, 0.1f);  // 0.5 m start, 4 m up, the seat 1 m above the drone

    controller().EjectFromDrone();
    // Leaving the seat must clear the parent and still keep the world position; otherwise the
    // player would go on moving with the empty drone.
    EXPECT_EQ(player().transform().parent(), nullptr);
    EXPECT_NEAR(glm::length(player().transform().position() - seat), 0.0f, 1e-4f);
    expectParked(true);
    EXPECT_EQ(waterCamera(), at("MainCamera").getComponent<eng::Camera>());
    EXPECT_EQ(at("Map").getComponent<MiniMap>()->player.get(), &player().transform());
    EXPECT_TRUE(logged("Drone DeActive"));

    const float height = drone().transform().position().y;
    engine.runFrames(10, 0.02);
    EXPECT_LT(drone().transform().position().y, height);  // under gravity again
}

// Landing makes the current health the new full bar. 50 of 100 is left at landing, so a further 25
// leaves 25 of 50 and the bar shows 0.5, not 0.25. Only the bar is rescaled: the next 25 uses up
// the health and fails the mission.
TEST_F(Drone, AfterARideTheHealthBarIsMeasuredAgainstTheHealthAtLanding) {
    health().Damage(50.0f);
    controller().ActivateDrone();
    engine.runFrames(10, 0.02);
    controller().EjectFromDrone();
    EXPECT_FLOAT_EQ(health().TempHealth(), 50.0f);

    health().Damage(25.0f);
    EXPECT_FLOAT_EQ(at("HUD/HealthBar").getComponent<eng::Image>()->fillAmount(), 0.5f);
    EXPECT_FALSE(shown("HUD/FailedDialog"));
    health().Damage(25.0f);
    EXPECT_TRUE(shown("HUD/FailedDialog"));
}

TEST_F(Drone, TheFlightStaysWithinItsRangeOfTheStart) {
    flight().maxRange = 10.0f;
    controller().ActivateDrone();
    engine.service<eng::Input>().setVirtualAxis("Vertical", 1.0f);
    engine.runFrames(200, 0.02);  // 32 m of flying straight on
    // The distance is measured from the start position, and the drone is held at the limit: it
    // ends at 10 m, not at 32 m or back at the start.
    EXPECT_NEAR(glm::length(drone().transform().position() - flight().StartPosition()), 10.0f, 1e-3f);
}

// Unlike the boarding area, this trigger does not look at the tag, so the untagged stranger sets
// it off.
TEST_F(Drone, AnEdgeTriggerSwitchesOnItsFurtherTriggerForAnyone) {
    auto& edge = engine.createObject("Edge");
    auto& further = engine.createObject("Further").addComponent<eng::BoxCollider>();
    further.setEnabled(false);
    auto& climb = edge.addComponent<EdgeClimbTriggerActivate>();
    climb.triggerToActivate = &further;
    climb.OnTriggerEnter(*stranger);
    EXPECT_TRUE(further.enabled());
}

}  // namespace
}  // namespace missiontest
