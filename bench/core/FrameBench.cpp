// Cost of one frame of a busy scene: component callbacks and routine resumes; and the cost of
// unloading or deactivating a scene whose objects each run a routine.
//   bench_core --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace {

constexpr int kObjects = 1000;
constexpr int kComponentsPerObject = 3;

class Ticker : public eng::Component {
public:
    int frames = 0;
    int lates = 0;
    void Update() override { ++frames; }
    void LateUpdate() override { ++lates; }
};

class Sleeper : public eng::Component {
public:
    int wakes = 0;
    eng::Routine Loop() {
        for (;;) {
            co_await eng::NextFrame{};
            ++wakes;
        }
    }
};

// Seconds per unit of work, shown by the benchmark as e.g. "4.6n" (nanoseconds).
benchmark::Counter perUnit(double unitsPerIteration) {
    return benchmark::Counter(unitsPerIteration,
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void buildScene(eng::Engine& engine, bool tickers, int routines) {
    for (int i = 0; i < kObjects; ++i) {
        std::string name = "o";
        name += std::to_string(i);
        auto& o = engine.createObject(std::move(name));
        if (tickers) {
            for (int c = 0; c < kComponentsPerObject; ++c) o.addComponent<Ticker>();
        }
        if (i < routines) {
            auto& s = o.addComponent<Sleeper>();
            s.startRoutine(s.Loop());
        }
    }
    engine.tick(1.0 / 60.0);  // everything started
}

void BM_ComponentCallbacks(benchmark::State& state) {
    eng::Engine engine;
    buildScene(engine, true, 0);
    for (auto _ : state) engine.tick(1.0 / 60.0);
    const double callbacks = kObjects * kComponentsPerObject * 2.0;  // Update + LateUpdate
    state.counters["per_callback"] = perUnit(callbacks);
}
BENCHMARK(BM_ComponentCallbacks)->Unit(benchmark::kMicrosecond);

void BM_RoutineResumes(benchmark::State& state) {
    eng::Engine engine;
    buildScene(engine, false, kObjects);
    for (auto _ : state) engine.tick(1.0 / 60.0);
    state.counters["per_resume"] = perUnit(static_cast<double>(kObjects));
}
BENCHMARK(BM_RoutineResumes)->Unit(benchmark::kMicrosecond);

// The whole frame of the scene as it will be played: 1,000 objects with three components
// each (frame and late handlers) and 1,000 routines waiting a frame.
void BM_BusyFrame(benchmark::State& state) {
    eng::Engine engine;
    buildScene(engine, true, kObjects);
    for (auto _ : state) engine.tick(1.0 / 60.0);
    const double work = kObjects * kComponentsPerObject * 2.0 + kObjects;
    state.counters["per_call_or_resume"] = perUnit(work);
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

// Unloading a scene of 10,000 objects with one routine each: the frame in which the scene
// switch takes effect (every routine stopped, every object removed). Goal: under 5 ms. The
// 30,000 run shows the cost stays linear in the routine count.
constexpr int kUnloadObjects = 10000;

void BM_UnloadObjectsWithRoutines(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::unique_ptr<eng::Engine> engine;
    for (auto _ : state) {
        state.PauseTiming();
        engine.reset();  // the last run's engine goes outside the timing
        engine = std::make_unique<eng::Engine>();
        engine->scenes().add("Field", [count](eng::Engine& e) {
            for (int i = 0; i < count; ++i) {
                auto& s = e.createObject("o").addComponent<Sleeper>();
                s.startRoutine(s.Loop());
            }
        });
        engine->scenes().add("Empty", [](eng::Engine&) {});
        engine->scenes().load("Field");
        engine->tick(1.0 / 60.0);
        engine->scenes().load("Empty");
        state.ResumeTiming();
        engine->tick(1.0 / 60.0);  // the switch takes effect at the end of this frame
    }
    if (engine->objectCount() != 0 || engine->runningRoutineCount() != 0) state.SkipWithError("not unloaded");
    state.counters["objects"] = count;
    state.counters["per_object"] = perUnit(count);
}
BENCHMARK(BM_UnloadObjectsWithRoutines)->Arg(kUnloadObjects)->Arg(3 * kUnloadObjects)->Unit(benchmark::kMillisecond);

// Deactivating the same objects one by one: each stops its own routine.
void BM_DeactivateObjectsWithRoutines(benchmark::State& state) {
    std::unique_ptr<eng::Engine> engine;
    std::vector<eng::GameObject*> objects;
    for (auto _ : state) {
        state.PauseTiming();
        objects.clear();
        engine.reset();
        engine = std::make_unique<eng::Engine>();
        for (int i = 0; i < kUnloadObjects; ++i) {
            auto& o = engine->createObject("o");
            auto& s = o.addComponent<Sleeper>();
            s.startRoutine(s.Loop());
            objects.push_back(&o);
        }
        engine->tick(1.0 / 60.0);
        state.ResumeTiming();
        for (auto* o : objects) o->setActive(false);
    }
    if (engine->runningRoutineCount() != 0) state.SkipWithError("routines still run");
    state.counters["per_object"] = perUnit(kUnloadObjects);
}
BENCHMARK(BM_DeactivateObjectsWithRoutines)->Unit(benchmark::kMillisecond);

}  // namespace
