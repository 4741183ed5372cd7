// Cost of one frame of a busy scene: component callbacks and routine resumes.
//   bench_core --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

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

}  // namespace
