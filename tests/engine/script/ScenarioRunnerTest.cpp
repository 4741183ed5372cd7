// The scenario runner against a few objects built in code; the whole program is tested through
// `sniper run` in tests/app.
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptedWallClock.h"

namespace {

// Update copies `total` into `seenInUpdate`, so the two differ from a scripted Add until the next
// frame's Update. That gap is how the tests tell whether an action ran before or after the frame
// handlers.
class Counter : public eng::Component {
public:
    int total = 0;
    int seenInUpdate = 0;  // what the frame handlers saw of `total`
    void Update() override { seenInUpdate = total; }
    void Add(int n) { total += n; }
};

class Runner : public testing::Test {
protected:
    // The component registry is global to the process, so each test's fixture registers the same
    // name again. The name here is the one the scripts and dumps use, not the C++ class name.
    Runner() {
        eng::ComponentRegistry::global()
            .add<Counter>("RunnerCounter")
            .field("total", &Counter::total)
            .op("Add", &Counter::Add);
        counter = &engine.createObject("Score").addComponent<Counter>();
        auto clock = std::make_unique<eng::ScriptedWallClock>(engine.time(), 0);
        // The runner takes the raw pointer first: after the move below `clock` is null, and the
        // engine owns the object.
        runner.setWallClock(clock.get());
        engine.setWallClock(std::move(clock));
    }
    void play(const std::string& text, int frames) {
        runner.load(eng::InputScript::parse(text, "t.txt"));
        for (int i = 0; i < frames; ++i) {
            // One round is a whole frame and then the runner, which carries out the actions that
            // have come due.
            engine.tick(0.1);
            runner.afterFrame();
        }
    }

    // `engine` and `dumps` stay above `runner`: members are built in this order, and the runner is
    // given the engine and a callback that fills `dumps`.
    eng::Engine engine;
    std::vector<nlohmann::ordered_json> dumps;
    eng::ScenarioRunner runner{engine, "t.txt", [this](const nlohmann::ordered_json& d) { dumps.push_back(d); }};
    Counter* counter = nullptr;
};

TEST_F(Runner, ActionsRunAfterTheirFrameSoTheNextFrameSeesThem) {
    // Frame 1 ends at 0.1 s: its Update sees 0, then Add makes `total` 2 and the dump records it.
    // Frame 2's Update is the first to see the 2.
    play(
        "0.1 call Score RunnerCounter.Add 2\n"
        "0.1 dump RunnerCounter\n"
        "0.2 wallclock +3600\n"
        "0.2 key down W\n",
        3);
    EXPECT_EQ(runner.failures(), 0u);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["frame"], 1);
    EXPECT_EQ(dumps[0]["components"]["RunnerCounter"][0]["fields"]["total"], 2);
    EXPECT_EQ(counter->seenInUpdate, 2);
    // The three frames add only 0.3 s of real time, less than a whole second, so the clock shows
    // just the jump.
    EXPECT_EQ(engine.wallClock().now(), 3600);
    EXPECT_TRUE(engine.service<eng::Input>().keyHeld("W")) << "input events go to the input layer";
    EXPECT_TRUE(runner.finished());
}

TEST_F(Runner, AnActionThatFindsNothingIsOneErrorLineAndTheRestRuns) {
    play("0.1 call Nobody RunnerCounter.Add 1\n0.1 call RunnerCounter.Add 5\n0.1 call RunnerCounter.Add five\n", 1);
    EXPECT_EQ(runner.failures(), 2u);
    EXPECT_EQ(engine.log().count("error: t.txt line 1: no object at 'Nobody'"), 1u);
    EXPECT_EQ(engine.log().count("error: t.txt line 3: RunnerCounter.Add cannot take the argument 'five'"), 1u);
    EXPECT_EQ(counter->total, 5);
}

}  // namespace
