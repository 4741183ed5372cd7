// The rifle's bullet view: launch timing under slow motion, the late step and CamReset.
#include <glm/geometric.hpp>

#include "engine/tween/TweenService.h"
#include "tests/game/weapon/rifle/RifleRig.h"

namespace {

class BulletView : public RifleRig {
protected:
    eng::GameObject* firstGun = nullptr;
    eng::GameObject* arms = nullptr;
    eng::GameObject* glow = nullptr;
    eng::GameObject* shot = nullptr;
    double shotAt = 0.0;  // real time of the shot

    void SetUp() override {
        RifleRig::SetUp();
        firstGun = &engine.createObject("First Gun");
        firstGun->setActive(false);
        arms = &engine.createObject("Arms", player);
        glow = &engine.createObject("Glow");
        glow->setActive(false);
        auto& end = engine.createObject("Follow End");
        end.transform().setPosition({0.0f, 1.0f, -1.0f});
        gun->firstGun = firstGun;
        gun->gunHideParts = {arms};
        gun->fireGlow = glow;
        gun->followCamEndPosition = &end;
        timeManager->isDriving = true;  // no recovery: the time scale stays as requested
    }

    // `beforeShot` runs right before the trigger is pulled, after the lead-in frames (whose
    // late steps give the normal view back while nothing is locked).
    template <class Before>
    void shootLocked(Before beforeShot) {
        lastTargetLocked();
        frames(20);
        beforeShot();
        gun->Shoot();
        shotAt = engine.time().unscaledTime();
        auto all = bullets();
        ASSERT_EQ(all.size(), 1u);
        shot = all[0];
    }
    void shootLocked() {
        shootLocked([] {});
    }
    // Frames until `seconds` of real time have passed since the shot.
    void atRealTime(double seconds) {
        while (engine.time().unscaledTime() - shotAt < seconds) frames(1);
    }
    bool childAnimatorOn(std::size_t i) const {
        return shot->transform().child(i)->gameObject().getComponent<eng::Animator>()->enabled();
    }
};

TEST_F(BulletView, TheLaunchRunsOnGameTimeSoSlowMotionStretchesIt) {
    shootLocked();
    EXPECT_FALSE(mainCam->enabled());
    EXPECT_FALSE(weaponCam->enabled());
    EXPECT_TRUE(followCam->enabled());
    EXPECT_TRUE(firstGun->activeSelf());
    EXPECT_FALSE(arms->activeSelf());
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_FALSE(aim->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(timeScale(), 0.01f);
    EXPECT_NEAR(engine.time().fixedDeltaTime(), 0.0002f, 1e-9f);

    atRealTime(4.5);  // 0.045 s of game time: the first wait (0.0455) still runs
    EXPECT_FALSE(flying(*shot));
    EXPECT_NE(followCam->transform().parent(), &shot->transform());

    atRealTime(4.75);
    EXPECT_EQ(followCam->transform().parent(), &shot->transform()) << "the camera rides the bullet";
    EXPECT_TRUE(flying(*shot));
    EXPECT_FLOAT_EQ(timeScale(), 0.004f);
    EXPECT_FALSE(childAnimatorOn(0));

    atRealTime(5.3);  // 0.002 s of game time at 0.004
    EXPECT_TRUE(childAnimatorOn(0));
    EXPECT_FALSE(childAnimatorOn(1));
    atRealTime(6.5);
    EXPECT_FALSE(childAnimatorOn(1));
    atRealTime(7.5);  // another 0.008 s
    EXPECT_TRUE(childAnimatorOn(1));
    atRealTime(8.5);
    EXPECT_TRUE(shot->transform().child(0)->gameObject().activeSelf());
    EXPECT_FALSE(shot->getComponent<eng::TrailRenderer>()->enabled());

    atRealTime(9.5);  // another 0.008 s, then 0.004 s at 0.3
    EXPECT_FALSE(shot->transform().child(0)->gameObject().activeSelf());
    EXPECT_FALSE(shot->transform().child(1)->gameObject().activeSelf());
    EXPECT_TRUE(followCam->getComponent<SmoothFollow>()->enabled());
    EXPECT_TRUE(followCam->getComponent<eng::FocusBlur>()->enabled());
    EXPECT_TRUE(shot->getComponent<eng::TrailRenderer>()->enabled());
    EXPECT_FLOAT_EQ(timeScale(), 0.3f);
    EXPECT_FALSE(firstGun->activeSelf());
    EXPECT_TRUE(arms->activeSelf());
    EXPECT_FALSE(glow->activeSelf());
}

TEST_F(BulletView, WithTheMainCameraAlreadyOffTheBulletStaysInert) {
    shootLocked([this] { mainCam->setEnabled(false); });  // another view is showing
    EXPECT_TRUE(followCam->enabled());
    EXPECT_FALSE(mainCam->enabled());
    EXPECT_FLOAT_EQ(timeScale(), 1.0f) << "no slow motion";
    EXPECT_TRUE(arms->activeSelf()) << "the rig is left as it is";
    realSeconds(1.0);
    EXPECT_FALSE(flying(*shot));
    EXPECT_TRUE(followCam->enabled()) << "locked and the bullet is there: the follow camera stays";
}

TEST_F(BulletView, AReleaseAndADroppedLockHandTheViewBackInTheSameFrame) {
    shootLocked();
    atRealTime(4.75);
    ASSERT_EQ(followCam->transform().parent(), &shot->transform());
    Gun::camDetachChk = true;
    follow::followChk = false;
    const glm::vec3 where = followCam->transform().position();
    frames(1);
    EXPECT_EQ(followCam->transform().parent(), nullptr);
    EXPECT_NEAR(glm::distance(followCam->transform().position(), where), 0.0f, 1e-4f) << "stays where it was";
    EXPECT_FALSE(Gun::camDetachChk);
    EXPECT_TRUE(mainCam->enabled());
    EXPECT_TRUE(weaponCam->enabled());
    EXPECT_FALSE(followCam->enabled());
}

TEST_F(BulletView, TheBulletRunningOutMidLaunchSkipsItsPartsButRestoresTheRig) {
    shootLocked();
    atRealTime(4.75);
    followCam->transform().setParent(nullptr);  // as the bullet's hand-back does
    engine.destroy(*shot);
    bulletDetector::instance = nullptr;  // the detector is gone as well
    shot = nullptr;
    atRealTime(12.0);
    EXPECT_TRUE(mainCam->enabled()) << "no bullet: the normal view is back";
    EXPECT_FALSE(followCam->enabled());
    EXPECT_TRUE(arms->activeSelf());
    EXPECT_FALSE(firstGun->activeSelf());
    EXPECT_FLOAT_EQ(timeScale(), 1.0f) << "and normal time once the bullet is gone";
}

TEST_F(BulletView, WithTempChkTheFollowCameraGlidesToPoint2) {
    aim->color = kGreen;  // locked, but not the last target: the bullet is not parented
    gun->tempChk = true;
    frames(20);
    gun->Shoot();
    frames(1);
    eng::GameObject* bullet = bullets()[0];
    const glm::vec3 point = bullet->transform().find("point2")->position();
    // Each frame's new glide starts where the camera is, so the gap closes a share
    // (frame / 0.1 s) of what is left each frame.
    frames(1);
    const float first = glm::distance(followCam->transform().position(), point);
    frames(1);
    const float second = glm::distance(followCam->transform().position(), point);
    EXPECT_LT(second, first);
    EXPECT_GT(second, 0.5f * first) << "no jump: the glide takes its 0.1 s";
    frames(60);
    EXPECT_NEAR(glm::distance(followCam->transform().position(), point), 0.0f, 1e-3f);
    EXPECT_LE(engine.service<eng::TweenService>().runningCount(), 1u) << "one glide at a time";
}

TEST_F(BulletView, WithTempChkClearTheFollowCameraIsNotGlided) {
    aim->color = kGreen;
    frames(20);
    const glm::vec3 before = followCam->transform().position();
    gun->Shoot();
    frames(60);
    ASSERT_EQ(bullets().size(), 1u);
    EXPECT_EQ(followCam->transform().position(), before);
    EXPECT_EQ(engine.service<eng::TweenService>().runningCount(), 0u);
}

TEST_F(BulletView, CamResetPutsTheFollowCameraAtRestUnderTheMainCamera) {
    frames(1);
    bulletRayHit::Bullet_hitted = true;
    engine.time().setTimeScale(0.3f);
    followCam->transform().setParent(nullptr);
    followCam->getComponent<SmoothFollow>()->setEnabled(true);
    aim->gameObject().setActive(false);
    gun->CamReset();
    EXPECT_FALSE(bulletRayHit::Bullet_hitted);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(followCam->transform().parent(), &mainCam->transform());
    const glm::vec3 local = followCam->transform().localPosition();
    EXPECT_NEAR(glm::distance(local, glm::vec3(-0.545f, 0.07f, -0.982f)), 0.0f, 1e-5f);
    EXPECT_NEAR(followCam->transform().localEulerAngles().y, 27.055f, 1e-3f);
    EXPECT_FALSE(followCam->getComponent<SmoothFollow>()->enabled());
    EXPECT_TRUE(aim->gameObject().activeSelf());
}

// A rifle whose bullet view is not set up in the scene: every empty reference is named once
// and skipped, and the bullet still flies.
using BareBulletView = RifleRig;

TEST_F(BareBulletView, EmptyReferencesAreNamedOnceAndTheBulletStillFlies) {
    gun->gunCam = nullptr;
    bulletDetector::instance = nullptr;
    detector->setEnabled(false);  // and no detector takes the singleton again
    lastTargetLocked();
    frames(20);
    for (int shot = 0; shot < 2; ++shot) {
        gun->Shoot();
        ASSERT_EQ(bullets().size(), 1u);
        eng::GameObject* bullet = bullets()[0];
        realSeconds(12.0);
        EXPECT_TRUE(flying(*bullet)) << "shot " << shot;
        engine.destroy(*bullet);
        realSeconds(1.0);
        EXPECT_TRUE(mainCam->enabled()) << "the normal view is back once the bullet is gone";
        follow::followChk = false;
        realSeconds(1.0);
    }
    for (const char* field : {"gunCam", "firstGun", "followCamEndPosition", "bulletDetector.instance"}) {
        EXPECT_EQ(engine.log().count(std::string("has no ") + field + ":"), 1u) << field;
    }
}

// The hunt rig has no follow camera: with a mission's "one animal left" still in the record the
// locked shot switched the main camera off with nothing in its place. Without a follow camera
// the shot is an ordinary one.
TEST_F(BareBulletView, WithoutAFollowCameraALastKillShotFliesWithTheMainCameraOn) {
    gun->followCam = nullptr;
    lastTargetLocked();
    frames(20);
    gun->Shoot();
    ASSERT_EQ(bullets().size(), 1u);
    eng::GameObject* bullet = bullets()[0];
    frames(2);
    EXPECT_TRUE(flying(*bullet)) << "switched on 0.01 s after the shot, as any shot";
    EXPECT_TRUE(mainCam->enabled());
    EXPECT_TRUE(weaponCam->enabled());
    EXPECT_GT(timeScale(), 0.3f) << "no bullet-view slow motion";
    EXPECT_EQ(engine.log().count("has no followCam"), 0u);
}

}  // namespace
