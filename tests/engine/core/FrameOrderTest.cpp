// The order of one tick, as the game's timing relies on it: every callback, service hook and
// clock reading of two frames in one journal.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace {

using Journal = std::vector<std::string>;

std::string at(double t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, " t=%.2f", t);
    return buf;
}

// Writes every callback it receives, with the game time it reads there.
class Journaler : public eng::Component {
public:
    Journal* journal = nullptr;
    std::string label;
    bool leaveInFrame2 = false;

    void note(const std::string& what, bool withTime = false) {
        if (journal) journal->push_back(label + ":" + what + (withTime ? at(time().time()) : ""));
    }
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override {
        note("Start", true);
        if (!leaveInFrame2) return;
        startRoutine(Walk());
        invokeRepeating("Ping", 0.0, 0.04);
    }
    void FixedUpdate() override { note("FixedUpdate", true); }
    void Update() override {
        note("Update", true);
        if (leaveInFrame2 && time().frameCount() == 2) {
            engine().destroy(gameObject());
            engine().scenes().load("Next");
        }
    }
    void LateUpdate() override { note("LateUpdate"); }
    void OnGUI() override { note("OnGUI"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }
    void Ping() { note("delayed call", true); }
    eng::Routine Walk() {
        note("routine starts", true);
        for (;;) {
            co_await eng::NextFrame{};
            note("routine", true);
        }
    }
};

Journal* g_serviceJournal = nullptr;

// Writes every hook it receives; `Rank` orders it among services.
template <int Rank>
class HookJournal : public eng::EngineService {
public:
    explicit HookJournal(eng::Engine& e) : engine(e) {}
    int order() const override { return Rank; }
    void frameStart() override { note("frameStart"); }
    void fixedStep() override { note("fixedStep" + at(engine.time().time())); }
    void afterUpdate() override { note("afterUpdate"); }
    void afterLateUpdate() override { note("afterLateUpdate"); }
    void endOfFrame() override { note("endOfFrame"); }
    void note(const std::string& what) {
        if (g_serviceJournal) g_serviceJournal->push_back("svc" + std::to_string(Rank) + ":" + what);
    }
    eng::Engine& engine;
};

}  // namespace

TEST(FrameOrder, OneTickRunsEveryPartInTheOrderTheGameReliesOn) {
    eng::ComponentRegistry::global().add<Journaler>("TestJournaler").op("Ping", &Journaler::Ping);
    Journal j;
    g_serviceJournal = &j;
    {
        eng::Engine engine;
        engine.service<HookJournal<1>>();
        engine.scenes().add("Hunt", [&](eng::Engine& e) {
            auto& a = e.createObject("a").addComponent<Journaler>();
            a.journal = &j;
            a.label = "a";
            a.leaveInFrame2 = true;
        });
        engine.scenes().add("Next", [&](eng::Engine& e) {
            auto& b = e.createObject("b").addComponent<Journaler>();
            b.journal = &j;
            b.label = "b";
        });
        engine.scenes().load("Hunt");
        engine.tick(0.04);  // two fixed steps of 0.02 s
        j.push_back("-- frame 2");
        engine.tick(0.04);
        g_serviceJournal = nullptr;
        const Journal expected = {
            // frame 1: the scene asked for before any frame is built at its start
            "svc1:frameStart",
            "a:Awake",
            "a:OnEnable",
            "a:Start t=0.04",
            "a:routine starts t=0.04",
            // fixed steps: component handlers, then the service's step; time() reads the step
            "a:FixedUpdate t=0.02",
            "svc1:fixedStep t=0.02",
            "a:FixedUpdate t=0.04",
            "svc1:fixedStep t=0.04",
            "a:Update t=0.04",
            "svc1:afterUpdate",
            // routines resume at most once a frame, and not in the frame they started
            "a:delayed call t=0.04",
            "a:LateUpdate",
            "svc1:afterLateUpdate",
            "a:OnGUI",  // layout pass
            "a:OnGUI",  // drawing pass
            "svc1:endOfFrame",
            "-- frame 2",
            "svc1:frameStart",
            "a:FixedUpdate t=0.06",
            "svc1:fixedStep t=0.06",
            "a:FixedUpdate t=0.08",
            "svc1:fixedStep t=0.08",
            "a:Update t=0.08",
            "svc1:afterUpdate",
            "a:routine t=0.08",
            "a:delayed call t=0.08",
            "a:LateUpdate",
            "svc1:afterLateUpdate",
            "a:OnGUI",  // layout pass
            "a:OnGUI",  // drawing pass
            // frame end: removals, then the scene load, then the services (the save writes)
            "a:OnDisable",
            "a:OnDestroy",
            "b:Awake",
            "b:OnEnable",
            "svc1:endOfFrame",
        };
        EXPECT_EQ(j, expected);
    }
}

// Services run each hook in their declared order, whatever order they were first used in.
TEST(FrameOrder, ServicesRunInTheirDeclaredOrderNotTheOrderOfFirstUse) {
    Journal j;
    g_serviceJournal = &j;
    eng::Engine engine;
    engine.service<HookJournal<eng::kServiceOrderStore>>();
    engine.service<HookJournal<eng::kServiceOrderTween>>();
    engine.tick(0.02);
    engine.service<HookJournal<eng::kServiceOrderInput>>();  // first used late, runs first
    j.clear();
    engine.tick(0.02);
    g_serviceJournal = nullptr;
    Journal starts;
    for (const auto& e : j) {
        if (e.ends_with(":frameStart")) starts.push_back(e);
    }
    EXPECT_EQ(starts, (Journal{"svc100:frameStart", "svc500:frameStart", "svc900:frameStart"}));
    EXPECT_EQ(j.back(), "svc900:endOfFrame") << "the store writes after every other layer";
}

namespace {
// Advances its own work in afterUpdate by the game time since its last step, like a tween
// library; starts its clock where the engine says a late-made service should.
class StepClock : public eng::EngineService {
public:
    explicit StepClock(eng::Engine& e) : engine(e), last(e.time().lastAfterUpdateTime()) {}
    void afterUpdate() override {
        elapsed += engine.time().time() - last;
        last = engine.time().time();
    }
    eng::Engine& engine;
    double last;
    double elapsed = 0.0;
};
class MakesServiceLate : public eng::Component {
public:
    void Update() override {
        if (time().frameCount() == 3) engine().service<StepClock>();
    }
};
// Makes a ranked service from inside another's hook: it joins the walk that is running.
class Maker : public eng::EngineService {
public:
    explicit Maker(eng::Engine& e) : engine(e) {}
    int order() const override { return eng::kServiceOrderInput; }
    void frameStart() override { engine.service<HookJournal<eng::kServiceOrderStore>>(); }
    eng::Engine& engine;
};
}  // namespace

TEST(FrameOrder, AServiceMadeByAFrameHandlerCountsThatFrameInFull) {
    eng::Engine engine;
    engine.createObject("o").addComponent<MakesServiceLate>();
    engine.runFrames(3, 0.02);
    auto* clock = engine.findService<StepClock>();
    ASSERT_NE(clock, nullptr);
    EXPECT_NEAR(clock->elapsed, 0.02, 1e-12) << "the frame it was made in counts";
    engine.tick(0.02);
    EXPECT_NEAR(clock->elapsed, 0.04, 1e-12);
}

TEST(FrameOrder, AServiceMadeDuringAWalkJoinsItWhenRankedAfter) {
    Journal j;
    g_serviceJournal = &j;
    eng::Engine engine;
    engine.service<Maker>();
    engine.tick(0.02);
    g_serviceJournal = nullptr;
    ASSERT_FALSE(j.empty());
    EXPECT_EQ(j.front(), "svc900:frameStart") << "made in the input's frameStart, runs in the same walk";
}
