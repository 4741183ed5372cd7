// The bullet-camera presets and the kit's action camera: where the camera goes on each bullet
// event, and how it holds and gives back the time scale.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/weapon/ballistics/BulletFollower.h"
#include "game/weapon/ballistics/TimeManager.h"
#include "game/weapon/ballistics/bulletDetector.h"
#include "game/weapon/ballistics/follow.h"
#include "tests/game/weapon/ballistics/BallisticsScene.h"

namespace {

// The same frame length as the default of runFor, so single ticks and timed runs advance alike.
constexpr double kFrame = 1.0 / 60.0;

// An action camera using a BulletFollower, the scene's detector and time manager, a bullet
// (its flight off) and a target.
struct Follower : range::Range {
    // These members are initialised in the order written, after the Range base has registered the
    // kinds and built the engine. The preset needs cameraObject first, so keep that order.
    eng::GameObject& cameraObject = engine.createObject("ActionCam");
    ActionCamera& camera = cameraObject.addComponent<ActionCamera>();
    BulletFollower& preset = cameraObject.addComponent<BulletFollower>();
    TimeManager& manager = engine.createObject("TimeManager").addComponent<TimeManager>();
    BulletFlight* bullet = nullptr;
    range::RecordingReceiver* deer = nullptr;
    eng::Time& clock = engine.time();

    Follower() {
        // The wiring must be finished before the tick below, because the detector passes on to the
        // preset what it has been given by then.
        camera.Preset = &preset;
        manager.slowDownLength = 400.0f;  // the recovery the bullet scripts ask for
        auto& detector = engine.createObject("detector").addComponent<bulletDetector>();
        detector.time = &manager;
        detector.ActionPresets = &preset;
        engine.tick(kFrame);  // the detector starts and prepares the preset
        deer = &target("deer", {0, 0, 900}, {2, 2, 2});
        eng::GameObject& shot = engine.createObject("bullet");
        shot.transform().setPosition({0, 0, 10});
        shot.addComponent<eng::Rigidbody>().useGravity = false;
        bullet = &shot.addComponent<BulletFlight>();
        // Switched off before any frame runs, so this bullet does not launch or fly. The tests
        // call the preset's events by hand, and the bullet stays at z = 10.
        bullet->setEnabled(false);
    }
};

}  // namespace

// Calls the preset in the order a bullet would (shot, first detection, close detection) and checks
// the camera after each one.
TEST(BulletFollowerTest, DetectionPutsTheCameraBesideTheBulletInSlowMotion) {
    Follower f;
    ASSERT_EQ(f.preset.actionCamera.get(), &f.camera);
    f.preset.ZoomMulti = 2.0f;
    f.preset.Shoot(f.bullet->gameObject());
    EXPECT_FALSE(f.camera.inAction);
    EXPECT_EQ(f.camera.lookAt.get(), &f.bullet->gameObject());
    EXPECT_EQ(f.cameraObject.transform().position(), glm::vec3(0, 0, 10)) << "jumps to the new bullet";

    f.preset.FirstDetected(*f.bullet, *f.deer, {0, 0, 899});
    EXPECT_TRUE(f.camera.inAction);
    EXPECT_TRUE(f.camera.detected);
    EXPECT_EQ(f.camera.lookAtRoot.get(), &f.deer->gameObject());
    EXPECT_TRUE(f.camera.timeScaleInCharge);
    EXPECT_FLOAT_EQ(f.camera.timeScaleTarget, 0.015f);
    EXPECT_FLOAT_EQ(f.camera.distanceMultiplier, 0.2f);
    EXPECT_EQ(f.camera.cameraOffset, glm::vec3(1, 0, 0));
    // From the bullet at (0, 0, 10), a ZoomMulti of 2 moves the camera 2 to the right and 2 back,
    // to (2, 0, 8).
    EXPECT_EQ(f.cameraObject.transform().position(), glm::vec3(2, 0, 8)) << "right and behind by ZoomMulti";

    // Both values are set to something FirstDetected would not leave on a first call (0.2 and
    // true), so the checks below show which of them a repeated call writes.
    f.camera.distanceMultiplier = 0.7f;  // a second detection while in action changes no setting
    f.camera.detected = false;
    f.preset.FirstDetected(*f.bullet, *f.deer, {0, 0, 899});
    EXPECT_FLOAT_EQ(f.camera.distanceMultiplier, 0.7f);
    EXPECT_TRUE(f.camera.detected) << "but the detection is still marked";

    f.runFor(1.9);  // within the 2 s action; the ease runs at 4 per real second
    EXPECT_NEAR(f.clock.timeScale(), 0.015f, 1e-3f) << "eased toward the camera's target";
    f.preset.TargetDetected(*f.bullet, *f.deer, {0, 0, 899});
    EXPECT_EQ(f.camera.lookAt.get(), &f.deer->gameObject()) << "keeps riding the bullet, looks at the target";
}

TEST(BulletFollowerTest, HitWatchesAtHalfSpeedThenGivesNormalTimeBack) {
    Follower f;
    // Starts the manager's own slow motion first, so that the hit has a competing time scale to
    // override.
    f.manager.DoSlowotion(0.015f, 400.0f);
    f.preset.TargetHited(*f.bullet, *f.deer, {0, 0, 899});
    // No frame has run since the hit, so the preset itself must set the clock; an ease over later
    // frames would fail here.
    EXPECT_FLOAT_EQ(f.clock.timeScale(), 0.5f) << "at once, whatever the time manager had set";
    EXPECT_TRUE(f.camera.hitTarget);
    EXPECT_EQ(f.camera.hitPoint, glm::vec3(0, 0, 899));
    // With no object to look at, the camera uses the fixed point instead, so the view does not
    // depend on the bullet, which a real hit may remove.
    EXPECT_EQ(f.camera.lookAt.get(), nullptr);
    EXPECT_EQ(f.camera.lookAtPosition, glm::vec3(0, 0, 899));
    f.preset.TargetDetected(*f.bullet, *f.deer, {0, 0, 899});  // after the hit: no look-at change
    EXPECT_EQ(f.camera.lookAt.get(), nullptr);

    // The checks at 1.5 s and 1.7 s bracket the 1.6 s. The wait is in real time; on game time at
    // half speed it would take 3.2 s.
    f.runFor(1.5);
    EXPECT_FLOAT_EQ(f.clock.timeScale(), 0.5f);
    f.runFor(0.2);
    EXPECT_FLOAT_EQ(f.clock.timeScale(), 1.0f) << "1.6 real seconds later the camera gives the charge up";
    EXPECT_FALSE(f.camera.timeScaleInCharge);
    // A long wait, to show that the manager's earlier slow motion does not pull time down again
    // once the camera has let go.
    f.runFor(10.0);
    EXPECT_FLOAT_EQ(f.clock.timeScale(), 1.0f);
}

TEST(BulletFollowerTest, PauseDuringTheCamerasSlowMotionHolds) {
    Follower f;
    f.preset.FirstDetected(*f.bullet, *f.deer, {0, 0, 899});
    f.runFor(0.5);
    // A change made from outside while the camera is easing toward 0.015. The camera must give up
    // its charge and not ease the clock back.
    f.clock.setTimeScale(0.001f);  // the pause screen
    // 12 s outlasts the camera's 2 s action, so the end of the action must not restore normal time
    // over the pause either.
    f.runFor(12.0);
    EXPECT_FLOAT_EQ(f.clock.timeScale(), 0.001f);
    EXPECT_FALSE(f.camera.timeScaleInCharge);
}

TEST(BulletFollowerTest, PresetsWithoutCameraOrDetectorDoNothing) {
    Follower f;
    // The fixture's tick has already given the preset its camera, so it is taken away here to
    // reach the case without one.
    f.preset.actionCamera.reset();
    f.preset.Shoot(f.bullet->gameObject());
    f.preset.FirstDetected(*f.bullet, *f.deer, {0, 0, 899});
    f.preset.TargetHited(*f.bullet, *f.deer, {0, 0, 899});
    EXPECT_FALSE(f.camera.inAction);
    EXPECT_FALSE(f.camera.detected);
    EXPECT_FLOAT_EQ(f.clock.timeScale(), 1.0f);

    // follow raises the lock on detection; without a detector the base marks nothing.
    follow& lock = f.engine.createObject("follow").addComponent<follow>();
    // Assigned by hand because Initialize has not run yet. The lock thus has a camera but no
    // detector, which separates the two conditions.
    lock.actionCamera = &f.camera;
    follow::followChk = false;
    lock.TargetDetected(*f.bullet, *f.deer, {0, 0, 899});
    EXPECT_TRUE(follow::followChk);
    EXPECT_FALSE(f.camera.detected);
    // Gives the lock the scene's detector, after which a detection is marked on the camera.
    lock.Initialize();
    lock.FirstDetected(*f.bullet, *f.deer, {0, 0, 899});
    EXPECT_TRUE(f.camera.detected);
}

// A real bullet reporting to the follower, from the shot to the return of normal time.
TEST(BulletFollowerTest, ABulletsFlightDrivesTheCameraFromShotToImpactAndBack) {
    Follower f;
    // Leaves the bullet fired below as the only one. The deer at 900 stays, but the boar at 300
    // stands in front of it and is the one detected.
    f.engine.destroyImmediate(f.bullet->gameObject());  // the fixture's inert bullet
    range::RecordingReceiver& boar = f.target("boar", {0, 0, 300}, {2, 2, 2});
    BulletFlight& flight = f.fire({0, 0, 0}, {0, 0, 1});
    eng::Ref<eng::GameObject> bullet = &flight.gameObject();
    EXPECT_EQ(flight.actionPreset.get(), &f.preset);
    EXPECT_TRUE(f.camera.inAction) << "the far look-ahead saw the boar at launch";
    EXPECT_EQ(f.camera.lookAt.get(), bullet.get());
    EXPECT_EQ(f.camera.lookAtRoot.get(), &boar.gameObject());
    EXPECT_FLOAT_EQ(f.camera.timeScaleTarget, 0.015f);

    f.runFor(1.0);
    EXPECT_LT(f.clock.timeScale(), 0.05f) << "the camera eases time down while it rides along";
    // Waits on the bullet and not on a fixed time, because slow motion stretches the flight: at
    // 0.015 it covers only about 12 units per real second, some 25 s for the 299 units. The limit
    // of 30 s keeps a bullet that never ends from hanging the test.
    for (int frame = 0; frame < 60 * 30 && bullet; ++frame) f.engine.tick(kFrame);
    ASSERT_FALSE(bullet) << "the bullet reached the boar";
    EXPECT_EQ(boar.hits, 1);
    // The receiver noted the time scale when it was called, so 0.5 also shows that the preset
    // hears of the hit before the receiver does.
    EXPECT_FLOAT_EQ(boar.timeScaleAtHit, 0.5f) << "the hit is watched at half speed";
    EXPECT_TRUE(f.camera.hitTarget);
    EXPECT_EQ(f.camera.lookAt.get(), nullptr);

    f.runFor(1.5);
    EXPECT_FLOAT_EQ(f.clock.timeScale(), 0.5f);
    f.runFor(0.2);
    EXPECT_FLOAT_EQ(f.clock.timeScale(), 1.0f) << "1.6 real seconds after the hit";
    f.runFor(10.0);
    EXPECT_FLOAT_EQ(f.clock.timeScale(), 1.0f);
}
