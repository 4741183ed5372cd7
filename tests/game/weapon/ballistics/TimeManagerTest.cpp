// Slow motion: requests, the recovery climb and its ceiling, and who owns the time scale, so
// that the freezes screens write hold while a rifle and a time manager run.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/weapon/ballistics/TimeManager.h"
#include "game/weapon/ballistics/bulletDetector.h"
#include "game/weapon/ballistics/follow.h"
#include "game/weapon/rifle/Gun.h"
#include "tests/game/weapon/ballistics/BallisticsScene.h"

namespace {

// Each test builds its own range, whose engine drives the manager as a component while the test
// reads the resulting scale from that same engine's clock. The clock member is a reference, so a
// check sees what the last tick or request left there, whoever wrote it.
struct SlowMotion : range::Range {
    TimeManager& manager = engine.createObject("TimeManager").addComponent<TimeManager>();
    eng::Time& clock = engine.time();
};

}  // namespace

TEST(TimeManagerTest, RequestSetsScaleAndPhysicsStepTogether) {
    SlowMotion s;
    s.manager.DoSlowotion(0.01f, 300.0f);
    EXPECT_FLOAT_EQ(s.clock.timeScale(), 0.01f);
    // The physics step shrinks with the scale: 0.02 s of normal step times 0.01 gives 0.0002 s.
    EXPECT_FLOAT_EQ(s.clock.fixedDeltaTime(), 0.0002f);
    EXPECT_FLOAT_EQ(s.manager.slowDownFactor, 0.01f);
    EXPECT_FLOAT_EQ(s.manager.slowDownLength, 300.0f);
}

TEST(TimeManagerTest, RecoveryClimbsOnRealTimeUpToItsCeiling) {
    SlowMotion s;
    s.manager.DoSlowotion(0.015f, 400.0f);
    // The length sets the slope: 1/400 is 0.0025 per real second, so two seconds lift 0.015 by
    // 0.005 to 0.02. Measured in game time the climb would hardly move, since game time itself is
    // slowed.
    s.runFor(2.0);
    EXPECT_NEAR(s.clock.timeScale(), 0.02f, 1e-4f) << "0.0025 per real second";
    EXPECT_FLOAT_EQ(s.clock.fixedDeltaTime(), 0.0003f) << "the recovery leaves the physics step alone";

    struct Case {
        float requested;
        bool driving;
        float after;
    };
    // A single frame tells three rules apart. 0.7 lies above the 0.5 ceiling and is cut down to
    // it, 2.0 is faster than normal and is left alone, and 0.2 with isDriving set does not even
    // gain the 0.00004 that one frame of recovery would add.
    const Case cases[] = {{0.7f, false, 0.5f}, {2.0f, false, 2.0f}, {0.2f, true, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.requested) + (c.driving ? " driving" : ""));
        s.manager.isDriving = c.driving;
        s.manager.DoSlowotion(c.requested, 400.0f);
        s.engine.tick(1.0 / 60.0);
        EXPECT_FLOAT_EQ(s.clock.timeScale(), c.after);
    }
}

// Screens freeze the game by writing the time scale; slow motion must not thaw it.
TEST(TimeManagerTest, FreezesWrittenByScreensHoldWithRifleAndTimeManagerRunning) {
    // Zero and tiny values are both here because a freeze need not be exactly zero. In the ten
    // seconds below, a recovery still running at length 400 would add 0.025, far more than any of
    // these values.
    for (const float freeze : {0.001f, 0.0001f, 0.0f, 1e-7f}) {
        SCOPED_TRACE(freeze);
        SlowMotion s;
        Gun& gun = s.engine.createObject("rifle").addComponent<Gun>();
        gun.time = &s.manager;
        s.manager.DoSlowotion(0.015f, 400.0f);  // a shot's slow motion, its bullet gone
        s.runFor(0.5);
        s.clock.setTimeScale(freeze);  // pause, completion, failure, death, island start
        s.runFor(10.0);
        EXPECT_FLOAT_EQ(s.clock.timeScale(), freeze);
        // Writing the clock directly is what takes ownership away from the manager. Nothing has to
        // be announced to it.
        EXPECT_FALSE(TimeManager::ownsTimeScale(s.clock));

        s.manager.DoSlowotion(0.05f, 400.0f);  // the next request takes over again
        EXPECT_TRUE(TimeManager::ownsTimeScale(s.clock));
        s.runFor(1.0);
        EXPECT_FLOAT_EQ(s.clock.timeScale(), 1.0f) << "no bullet: the rifle asks for normal time";
    }
}

TEST(TimeManagerTest, NormalTimeAfterSlowMotionStaysNormal) {
    SlowMotion s;
    Gun& gun = s.engine.createObject("rifle").addComponent<Gun>();
    gun.time = &s.manager;
    s.manager.DoSlowotion(0.004f, 400.0f);
    // One frame is enough: the rifle finds no bullet and asks for 1.0, which also brings the
    // physics step back to 0.02 for the last check.
    s.engine.tick(1.0 / 60.0);
    EXPECT_FLOAT_EQ(s.clock.timeScale(), 1.0f);
    s.runFor(10.0);
    EXPECT_FLOAT_EQ(s.clock.timeScale(), 1.0f) << "the recovery's 0.5 ceiling does not pull normal time down";
    EXPECT_FLOAT_EQ(s.clock.fixedDeltaTime(), 0.02f);
}

TEST(TimeManagerTest, DetectorForwardsRequestsAndSkipsWhatIsGone) {
    SlowMotion s;
    auto& detector = s.engine.createObject("detector").addComponent<bulletDetector>();
    detector.time = &s.manager;
    detector.folowChkSecond = true;
    // The singleton is looked up only after a tick, once the detector has had a frame to register
    // itself.
    s.engine.tick(1.0 / 60.0);
    ASSERT_EQ(bulletDetector::instance.get(), &detector);

    detector.slowMotionNow(0.3f, 400.0f);
    EXPECT_FLOAT_EQ(s.clock.timeScale(), 0.3f);
    detector.TimeReset();
    EXPECT_FLOAT_EQ(s.clock.timeScale(), 1.0f);
    // TimeReset goes through the manager as a request too, so it leaves its own length of 0.1
    // behind.
    EXPECT_FLOAT_EQ(s.manager.slowDownLength, 0.1f);
    detector.chkFunction();
    EXPECT_TRUE(follow::followChk);

    // The scale is 1.0 from the reset at this point, so any request that still got through would
    // show as 0.01.
    s.engine.destroyImmediate(s.manager.gameObject());
    detector.slowMotionNow(0.01f, 400.0f);  // no time manager: skipped, said once
    detector.slowMotionNow(0.01f, 400.0f);
    EXPECT_FLOAT_EQ(s.clock.timeScale(), 1.0f);
    EXPECT_EQ(s.engine.log().count("no time manager"), 1u);
    s.engine.destroyImmediate(detector.gameObject());
    EXPECT_EQ(bulletDetector::currentTimeManager(), nullptr);
    // The static form has neither a detector nor a manager to reach now and must leave the clock
    // as it is.
    bulletDetector::requestSlowMotion(0.01f, 400.0f);
    EXPECT_FLOAT_EQ(s.clock.timeScale(), 1.0f);
}

// Scene controls and scripts name the two-number requests with both numbers in one text.
TEST(TimeManagerTest, RequestsByNameTakeBothNumbersInOneText) {
    struct Case {
        eng::Value argument;
        bool taken;
    };
    // Exactly two finite numbers are taken, with loose spacing allowed. A word, nan, a missing or
    // a third number is refused, and so is a plain float, because the pair has to arrive as text.
    const Case cases[] = {
        {std::string("0.01 300"), true},
        {std::string(" 0.3   400 "), true},
        {std::string("0.01"), false},
        {std::string("0.01 300 5"), false},
        {std::string("slow 300"), false},
        {std::string("nan 300"), false},
        {0.01f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::describeValue(c.argument));
        SlowMotion s;
        auto& detector = s.engine.createObject("detector").addComponent<bulletDetector>();
        detector.time = &s.manager;
        EXPECT_EQ(s.engine.callOperation(s.manager, "DoSlowotion", c.argument), c.taken);
        EXPECT_EQ(s.engine.callOperation(detector, "slowMotionNow", c.argument), c.taken);
        EXPECT_EQ(s.clock.timeScale() < 1.0f, c.taken);
        // Two refusals are expected because the same argument goes to the manager and to the
        // detector, and each call logs its own.
        EXPECT_EQ(s.engine.log().count("cannot take the argument"), c.taken ? 0u : 2u);
    }
}
