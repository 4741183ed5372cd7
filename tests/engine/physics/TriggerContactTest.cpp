// Trigger contacts: enter and exit once each, on the components of both objects.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

class ContactLog : public eng::Component {
public:
    std::vector<std::string> seen;
    void OnTriggerEnter(eng::Collider& other) override { note("enter", other); }
    void OnTriggerExit(eng::Collider& other) override { note("exit", other); }

private:
    void note(const char* what, eng::Collider& other) {
        seen.push_back(std::string(what) + " " + other.gameObject().name() + " @" +
                       std::to_string(time().frameCount()));
    }
};

// A 2 m trigger gate at the origin and a ball with a body flying through it at 5 m/s.
struct Gate {
    eng::Engine engine;
    eng::GameObject& gate = engine.createObject("gate");
    eng::GameObject& ball = engine.createObject("ball");
    eng::BoxCollider* box = nullptr;
    ContactLog* gateLog = nullptr;
    ContactLog* ballLog = nullptr;

    explicit Gate(bool ballHasBody = true) {
        box = &gate.addComponent<eng::BoxCollider>();
        box->isTrigger = true;
        box->size = {2, 2, 2};
        gateLog = &gate.addComponent<ContactLog>();
        ball.transform().setPosition({-3, 0, 0});
        ball.addComponent<eng::SphereCollider>().radius = 0.25f;
        if (ballHasBody) {
            auto& body = ball.addComponent<eng::Rigidbody>();
            body.useGravity = false;
            body.setVelocity({5, 0, 0});
        }
        ballLog = &ball.addComponent<ContactLog>();
    }
};

TEST(TriggerContactTest, EnterAndExitOnceEachOnBothObjects) {
    Gate g;
    g.engine.runFrames(100, 0.02);  // one physics step a frame; the ball moves 0.1 m a step
    // It first overlaps after step 18 (centre at -1.2), and last after step 42 (centre at 1.2).
    EXPECT_EQ(g.gateLog->seen, (std::vector<std::string>{"enter ball @18", "exit ball @43"}));
    EXPECT_EQ(g.ballLog->seen, (std::vector<std::string>{"enter gate @18", "exit gate @43"}));
}

TEST(TriggerContactTest, NoContactWithoutABody) {
    Gate g(false);
    g.ball.transform().setPosition({0, 0, 0});  // resting inside the gate, neither has a body
    g.engine.runFrames(10, 0.02);
    EXPECT_TRUE(g.gateLog->seen.empty());
}

TEST(TriggerContactTest, DisablingTheTriggerEndsTheContactOnce) {
    Gate g;
    g.ball.getComponent<eng::Rigidbody>()->setVelocity({0, 0, 0});
    g.ball.transform().setPosition({0, 0, 0});
    g.engine.runFrames(3, 0.02);
    g.box->setEnabled(false);
    g.engine.runFrames(3, 0.02);
    g.box->setEnabled(true);
    g.engine.runFrames(3, 0.02);
    EXPECT_EQ(g.gateLog->seen, (std::vector<std::string>{"enter ball @1", "exit ball @4", "enter ball @7"}));
    EXPECT_EQ(g.ballLog->seen, (std::vector<std::string>{"enter gate @1", "exit gate @4", "enter gate @7"}));
}

TEST(TriggerContactTest, RemovedObjectLeavesNoDanglingContact) {
    Gate g;
    g.ball.getComponent<eng::Rigidbody>()->setVelocity({0, 0, 0});
    g.ball.transform().setPosition({0, 0, 0});
    g.engine.runFrames(2, 0.02);
    g.engine.destroy(g.ball);
    g.engine.runFrames(3, 0.02);
    EXPECT_EQ(g.gateLog->seen, (std::vector<std::string>{"enter ball @1"}));
    EXPECT_EQ(g.engine.service<eng::Physics>().triggerContactCount(), 0u);
}

}  // namespace

TEST(TriggerContactTest, ATriggerOnABodysChildReachesTheChildAndTheBody) {
    // A bullet-like body whose trigger sits on a child object, flying into a solid-free zone.
    eng::Engine engine;
    auto& zone = engine.createObject("zone");
    zone.addComponent<eng::BoxCollider>().size = {2, 2, 2};
    auto& zoneLog = zone.addComponent<ContactLog>();
    auto& body = engine.createObject("bullet");
    body.transform().setPosition({-3, 3, 0});
    auto& rb = body.addComponent<eng::Rigidbody>();
    rb.useGravity = false;
    rb.setVelocity({5, 0, 0});
    auto& bodyLog = body.addComponent<ContactLog>();
    auto& tip = engine.createObject("tip", &body);
    tip.transform().setLocalPosition({0, -3, 0});  // level with the zone
    auto& sensor = tip.addComponent<eng::SphereCollider>();
    sensor.radius = 0.25f;
    sensor.isTrigger = true;
    auto& tipLog = tip.addComponent<ContactLog>();
    engine.runFrames(100, 0.02);
    EXPECT_EQ(zoneLog.seen, (std::vector<std::string>{"enter tip @18", "exit tip @43"}));
    EXPECT_EQ(tipLog.seen, (std::vector<std::string>{"enter zone @18", "exit zone @43"}));
    EXPECT_EQ(bodyLog.seen, (std::vector<std::string>{"enter zone @18", "exit zone @43"}));
    EXPECT_EQ(body.transform().position().y, 3.0f) << "a trigger is never pushed out of the zone";
}

namespace {
// Notes the step handler and the contacts of its object, with where the object stands and the
// time it reads there.
class StepJournal : public eng::Component {
public:
    std::vector<std::string>* journal = nullptr;
    void FixedUpdate() override { note("FixedUpdate"); }
    void OnTriggerEnter(eng::Collider& other) override { note("enter " + other.gameObject().name()); }
    void OnTriggerExit(eng::Collider& other) override { note("exit " + other.gameObject().name()); }

private:
    void note(const std::string& what) {
        char where[48];
        std::snprintf(where, sizeof where, " x=%.2f t=%.2f", transform().position().x, time().time());
        journal->push_back(what + where);
    }
};
}  // namespace

// Inside one physics step: the components' step handlers, then the bodies move, then the
// contacts that ended, then those that began; time() there reads the step's own time.
TEST(TriggerContactTest, AStepRunsHandlersThenMovesBodiesThenEndsThenBeginnings) {
    eng::Engine engine;
    for (const auto& [name, x] : {std::pair{"A", 0.0f}, std::pair{"B", 1.0f}}) {
        auto& gate = engine.createObject(name);
        gate.transform().setPosition({x, 0, 0});
        auto& box = gate.addComponent<eng::BoxCollider>();
        box.isTrigger = true;
        box.size = {1, 1, 1};
    }
    auto& ball = engine.createObject("ball");
    ball.addComponent<eng::SphereCollider>().radius = 0.1f;
    auto& body = ball.addComponent<eng::Rigidbody>();
    body.useGravity = false;
    std::vector<std::string> journal;
    ball.addComponent<StepJournal>().journal = &journal;
    engine.tick(0.02);
    EXPECT_EQ(journal, (std::vector<std::string>{"FixedUpdate x=0.00 t=0.02", "enter A x=0.00 t=0.02"}));

    journal.clear();
    body.setVelocity({50, 0, 0});  // one metre in the next step: out of A, into B
    engine.tick(0.02);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"FixedUpdate x=0.00 t=0.04", "exit A x=1.00 t=0.04", "enter B x=1.00 t=0.04"}));
}
