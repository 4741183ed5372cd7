// Trigger contacts: enter and exit once each, on the components of both objects.
#include <string>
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
