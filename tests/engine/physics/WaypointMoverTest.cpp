// The waypoint mover: path walking, pause and resume, waypoint operations by name.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsKinds.h"
#include "engine/physics/WaypointMover.h"

namespace {

constexpr double kFrame = 1.0 / 64;  // 64 frames a second; 2 m/s is 1/32 m a frame, exactly

// What an animal does at its waypoints: notes arrivals, eats (pauses the mover a while).
class Grazer : public eng::Component {
public:
    std::vector<std::string> heard;
    int restarts = 0;
    void Arrive() { heard.push_back("arrive@" + std::to_string(time().frameCount())); }
    void Restart() {
        ++restarts;
        getComponent<eng::WaypointMover>()->startMove();
    }
    void Eat(float seconds) {
        heard.push_back("eat " + std::to_string(static_cast<int>(seconds)));
        getComponent<eng::WaypointMover>()->pauseFor(seconds);
    }
};

struct Walk {
    eng::Engine engine;
    eng::WaypointMover* mover = nullptr;
    Grazer* grazer = nullptr;

    Walk() {
        eng::registerPhysicsKinds();
        eng::ComponentRegistry::global()
            .add<Grazer>("TestGrazer")
            .op("Arrive", &Grazer::Arrive)
            .op("Eat", &Grazer::Eat)
            .op("Restart", &Grazer::Restart);
        auto& deer = engine.createObject("deer");
        mover = &deer.addComponent<eng::WaypointMover>();
        grazer = &deer.addComponent<Grazer>();
        mover->waypoints = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
        mover->speed = 2;
        mover->loopType = eng::PathLoop::Once;
    }
    glm::vec3 at() const { return mover->transform().position(); }
};

TEST(WaypointMoverTest, PauseHoldsAndResumeCarriesOn) {
    Walk w;
    w.mover->startMove();
    w.engine.runFrames(64, kFrame);
    EXPECT_NEAR(w.at().x, 2.0f, 1e-4f);
    w.mover->pause();
    w.engine.runFrames(64, kFrame);
    EXPECT_NEAR(w.at().x, 2.0f, 1e-4f);
    EXPECT_TRUE(w.mover->isPaused());
    w.mover->resume();
    w.engine.runFrames(64, kFrame);
    EXPECT_NEAR(w.at().x, 4.0f, 1e-4f);
    w.mover->setEnabled(false);  // disabled: stands still, keeps its place on the path
    w.engine.runFrames(64, kFrame);
    EXPECT_NEAR(w.at().x, 4.0f, 1e-4f);
    w.mover->setEnabled(true);
    w.engine.runFrames(320, kFrame);  // 10 m more: round the corner and 4 m up the second leg
    EXPECT_NEAR(w.at().x, 10.0f, 1e-4f);
    EXPECT_NEAR(w.at().z, 4.0f, 1e-3f);
    EXPECT_NEAR(w.mover->transform().forward().z, 1.0f, 1e-4f) << "faces along the second leg";
}

TEST(WaypointMoverTest, StopEndsAndStartBeginsAfresh) {
    Walk w;
    w.mover->startMove();
    w.engine.runFrames(128, kFrame);
    w.mover->stop();
    w.engine.runFrames(64, kFrame);
    EXPECT_NEAR(w.at().x, 4.0f, 1e-4f);
    EXPECT_FALSE(w.mover->isMoving());
    w.mover->startMove();
    EXPECT_EQ(w.at(), glm::vec3(0.0f));
    w.mover->pause();
    w.mover->stop();
    w.mover->resume();  // nothing to resume once stopped
    w.engine.runFrames(64, kFrame);
    EXPECT_EQ(w.at(), glm::vec3(0.0f));
}

TEST(WaypointMoverTest, WaypointsCallOperationsByNameAndMayPause) {
    Walk w;
    w.mover->events = {{1, "Arrive", {}}, {1, "Eat", 2.0f}, {2, "Arrive", {}}};
    w.mover->startMove();
    w.engine.runFrames(1000, kFrame);
    // 10 m at 2 m/s reaches waypoint 1 in frame 320 (5 s); eating holds it until 7 s, so it
    // walks again from frame 448 and the second leg's 320 frames end in frame 767.
    EXPECT_EQ(w.grazer->heard, (std::vector<std::string>{"arrive@320", "eat 2", "arrive@767"}));
    EXPECT_FALSE(w.mover->isMoving()) << "a path walked once ends at its last point";
    EXPECT_EQ(w.at(), glm::vec3(10, 0, 10));
}

TEST(WaypointMoverTest, LoopsAndPingPongs) {
    for (auto loop : {eng::PathLoop::Loop, eng::PathLoop::PingPong}) {
        Walk w;
        w.mover->loopType = loop;
        w.mover->startMove();
        w.engine.runFrames(768, kFrame);  // 24 m: both legs (20 m) and 4 m more
        const glm::vec3 expected = loop == eng::PathLoop::Loop
                                       ? glm::vec3(10 - 4 / 1.41421356f, 0, 10 - 4 / 1.41421356f)
                                       : glm::vec3(10, 0, 6);
        EXPECT_NEAR(w.at().x, expected.x, 1e-3f);
        EXPECT_NEAR(w.at().z, expected.z, 1e-3f);
        EXPECT_TRUE(w.mover->isMoving());
    }
}

TEST(WaypointMoverTest, ReadsItsSettingsFromContent) {
    Walk w;
    auto& registry = eng::ComponentRegistry::global();
    const auto events = nlohmann::json::parse(R"([{"waypoint": 1, "operation": "Eat", "argument": 2.5},
                                                  {"waypoint": 2, "operation": "Arrive"}])");
    EXPECT_EQ(registry.setField(*w.mover, "events", events), "");
    ASSERT_EQ(w.mover->events.size(), 2u);
    EXPECT_EQ(w.mover->events[0].argument, eng::Value(2.5f));
    EXPECT_EQ(w.mover->events[1].argument, eng::Value());
    EXPECT_EQ(registry.setField(*w.mover, "loopType", "pingPong"), "");
    EXPECT_EQ(w.mover->loopType, eng::PathLoop::PingPong);
    const std::string bad = registry.setField(*w.mover, "loopType", "sideways");
    EXPECT_NE(bad.find("'sideways' is not one of once, loop, pingPong"), std::string::npos) << bad;
    const std::string noOp = registry.setField(*w.mover, "events", nlohmann::json::parse(R"([{"waypoint": 1}])"));
    EXPECT_NE(noOp.find("operation"), std::string::npos) << noOp;
    EXPECT_EQ(w.mover->loopType, eng::PathLoop::PingPong) << "a refused value leaves the field as it was";
}

// Points in one place: each arrival fires its events once, and the walk goes on past them in
// the same frame when the path has somewhere else to go.
TEST(WaypointMoverTest, PointsInOnePlaceFireOncePerArrival) {
    struct Case {
        const char* what;
        std::vector<glm::vec3> points;
        eng::PathLoop loop;
        std::vector<std::string> heard;  // after starting and two frames
    };
    const glm::vec3 p(1, 0, 0);
    const Case cases[] = {
        {"loop, all in one place", {p, p}, eng::PathLoop::Loop, {"arrive@0", "arrive@1", "arrive@2"}},
        {"ping-pong, all in one place", {p, p, p}, eng::PathLoop::PingPong, {"arrive@0", "arrive@1", "arrive@2"}},
        {"one point", {p}, eng::PathLoop::Loop, {"arrive@0", "arrive@1", "arrive@2"}},
        {"a pair in a longer path", {p, p, {1, 0, 10}}, eng::PathLoop::Once, {"arrive@0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Walk w;
        w.mover->waypoints = c.points;
        w.mover->loopType = c.loop;
        w.mover->events = {{0, "Arrive", {}}};
        w.mover->startMove();
        w.engine.runFrames(2, kFrame);
        EXPECT_EQ(w.grazer->heard, c.heard);
        if (c.points.size() == 3 && c.loop == eng::PathLoop::Once) {
            EXPECT_NEAR(w.at().z, 2 * 2 * kFrame, 1e-5) << "walked on toward the far point";
        }
    }
}

// An event at waypoint 0 that starts the mover again restarts it, but must not call itself
// from inside itself: the start point's events come again at the next frame.
TEST(WaypointMoverTest, RestartFromAStartPointEventDoesNotRecurse) {
    Walk w;
    w.mover->loopType = eng::PathLoop::Loop;
    w.mover->events = {{0, "Restart", {}}, {0, "Arrive", {}}};
    w.mover->startMove();
    EXPECT_EQ(w.grazer->restarts, 1);
    w.engine.runFrames(3, kFrame);
    EXPECT_EQ(w.grazer->restarts, 4) << "once at the start, then once a frame";
    EXPECT_TRUE(w.grazer->heard.empty()) << "the restart ends the events of the run it cut short";
    EXPECT_TRUE(w.mover->isMoving());
    EXPECT_EQ(w.at(), glm::vec3(0.0f));
}

}  // namespace
