// The island in process: loading "DinoIsland" from its content files (goal: under 50 ms), and
// one frame of it in play with hunt level 22's ten animals alive (goal: under 1 ms).
//   bench_island --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>

#include "app/EngineKinds.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManifest.h"
#include "engine/core/Statics.h"
#include "game/GameKinds.h"
#include "game/hunt/animals/DamageManager.h"
#include "game/state/GlobalScripts.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Kinds {
    Kinds() {
        app::registerEngineKinds();
        game::registerGameKinds();
    }
};

void prepare(eng::Engine& engine, int level) {
    static const Kinds kinds;
    eng::StaticsTable::global().resetAll();
    GlobalScripts::CurrLevelIndex = level;
    engine.log().setCapacity(256);
    eng::registerSceneManifest(engine, SNIPER_CONTENT_DIR);
}

// The load itself and the first frame, which wakes and starts every object of the scene.
void BM_LoadDinoIsland(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<eng::Engine>(1);
        prepare(*engine, 0);
        state.ResumeTiming();
        engine->scenes().load("DinoIsland");
        engine->tick(kFrame);
        state.PauseTiming();
        state.counters["objects"] = static_cast<double>(engine->objects().size());
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadDinoIsland)->Unit(benchmark::kMillisecond)->Iterations(10);

// A frame of level 22 once its ten animals roam: physics, the animals' behaviour and paths, the
// HUD, the rifle and the timer, as in play (the objective is confirmed so the clock runs).
void BM_IslandFrameTenAnimals(benchmark::State& state) {
    eng::Engine engine(1);
    prepare(engine, 22);
    engine.scenes().load("DinoIsland");
    engine.runFrames(120, kFrame);
    GlobalScripts::GameStarted = true;
    engine.runFrames(60, kFrame);
    for (auto _ : state) engine.tick(kFrame);
    std::size_t alive = 0;
    for (const DamageManager* animal : engine.findObjectsOfType<DamageManager>()) {
        if (!animal->IsDead()) ++alive;
    }
    state.counters["animals"] = static_cast<double>(alive);
}
BENCHMARK(BM_IslandFrameTenAnimals)->Unit(benchmark::kMicrosecond);

}  // namespace
