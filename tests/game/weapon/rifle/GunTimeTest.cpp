// The rifle and the time manager share the one time scale: slow motion ends once the bullet is
// gone, and a freeze written by anyone else holds.
#include "tests/game/weapon/rifle/RifleRig.h"

namespace {

// The rifle and the time manager run in either order within a frame (a pass runs its
// components in the order they became active; the rig's time manager comes after the rifle).
class TimeScale : public RifleRig, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        RifleRig::SetUp();
        if (!GetParam()) {
            gun->setEnabled(false);  // active again after the time manager
            gun->setEnabled(true);
        }
    }
};

TEST_P(TimeScale, APauseHoldsForTenSecondsBesideARifleAndATimeManager) {
    frames(10);
    timeManager->DoSlowotion(0.015f, 400.0f);  // a slow motion of an earlier shot
    frames(2);
    engine.time().setTimeScale(0.001f);  // the pause screen
    realSeconds(10.0);
    EXPECT_FLOAT_EQ(timeScale(), 0.001f);
}

TEST_P(TimeScale, FreezesWrittenBeforeAnySlowMotionHoldToo) {
    for (float freeze : {0.0f, 0.0001f, 1e-7f}) {
        engine.time().setTimeScale(freeze);
        realSeconds(2.0);
        EXPECT_FLOAT_EQ(timeScale(), freeze);
    }
}

TEST_P(TimeScale, AfterALockedShotsBulletIsGoneNormalTimeReturnsAndStays) {
    aim->color = kGreen;
    frames(20);
    gun->Shoot();
    frames(1);
    timeManager->DoSlowotion(0.015f, 400.0f);  // the bullet's look-ahead near the target
    realSeconds(1.0);
    EXPECT_LT(timeScale(), 0.5f) << "slow motion while the bullet flies";
    ASSERT_EQ(bullets().size(), 1u);

    engine.destroy(*bullets()[0]);
    frames(2);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    realSeconds(10.0);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f) << "the recovery ceiling of 0.5 does not pull normal play down";
    EXPECT_FLOAT_EQ(engine.time().fixedDeltaTime(), 0.02f);
}

TEST_P(TimeScale, ThePausesOwnResumeIsNotUndoneEither) {
    frames(1);
    timeManager->DoSlowotion(0.3f, 400.0f);
    frames(1);
    engine.time().setTimeScale(0.001f);
    frames(5);
    engine.time().setTimeScale(1.0f);
    realSeconds(3.0);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Order, TimeScale, ::testing::Bool(), [](const auto& param_info) {
    return param_info.param ? "ManagerAfterRifle" : "ManagerBeforeRifle";
});

using GoneObjects = RifleRig;

TEST_F(GoneObjects, ARemovedRifleLeavesItsSingletonEmpty) {
    frames(1);
    ASSERT_EQ(Gun::instance.get(), gun);
    engine.destroy(gun->gameObject());
    frames(1);
    EXPECT_FALSE(Gun::instance);
    EXPECT_EQ(handler->current(), nullptr);
    handler->Shoot();  // nothing in hand: nothing happens
    handler->Reload();
    handler->ZoomAdjust(1);
    handler->OffsetAdjust({1.0f, 0.0f});
}

TEST_F(GoneObjects, ABulletGoneBeforeItsFlightIsSwitchedOnIsSkipped) {
    frames(20);
    gun->Shoot();
    engine.destroyImmediate(*bullets()[0]);
    frames(3);
    EXPECT_TRUE(bullets().empty());
    EXPECT_FALSE(engine.log().contains("without BulletFlight"));
}

}  // namespace
