// The screen layout pass, which runs every frame in the window and the autopilot (goal: under
// 0.2 ms a frame), on the main menu and on the island's HUD at the start of hunt level 22 (the
// objective confirmed), at 1280 x 720; and the audit's check of the island HUD's list.
//   bench_ui --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <string>

#include "app/EngineKinds.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManifest.h"
#include "engine/core/Statics.h"
#include "engine/ui/Button.h"
#include "engine/ui/OperationBinding.h"
#include "engine/ui/ScreenAudit.h"
#include "engine/ui/ScreenLayout.h"
#include "game/GameKinds.h"
#include "game/state/GlobalScripts.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr glm::vec2 kScreen{1280.0f, 720.0f};

struct Kinds {
    Kinds() {
        app::registerEngineKinds();
        game::registerGameKinds();
    }
};

void open(eng::Engine& engine, const std::string& scene, int level) {
    static const Kinds kinds;
    eng::StaticsTable::global().resetAll();
    GlobalScripts::CurrLevelIndex = level;
    engine.log().setCapacity(256);
    eng::registerSceneManifest(engine, SNIPER_CONTENT_DIR);
    engine.scenes().load(scene);
    engine.runFrames(120, kFrame);
}

void islandHud(eng::Engine& engine) {
    open(engine, "DinoIsland", 22);
    if (eng::GameObject* ok = eng::findObjectByPath(engine, "Canvas/Objective/Ok")) {
        if (auto* button = ok->getComponent<eng::Button>()) button->press();
    }
    engine.runFrames(60, kFrame);
}

void measure(benchmark::State& state, eng::Engine& engine) {
    std::size_t items = 0, texts = 0;
    for (auto _ : state) {
        const eng::DrawList list = eng::layoutScreen(engine, kScreen, 1.0f);
        items = list.items.size();
        benchmark::DoNotOptimize(items);
    }
    for (const eng::DrawItem& item : eng::layoutScreen(engine, kScreen, 1.0f).items)
        texts += item.kind == eng::DrawKind::Text ? 1 : 0;
    state.counters["items"] = static_cast<double>(items);
    state.counters["texts"] = static_cast<double>(texts);
}

void BM_LayoutMainMenu(benchmark::State& state) {
    eng::Engine engine(1);
    open(engine, "DinoMainMenu", 0);
    measure(state, engine);
}
BENCHMARK(BM_LayoutMainMenu)->Unit(benchmark::kMicrosecond);

void BM_LayoutIslandHud(benchmark::State& state) {
    eng::Engine engine(1);
    islandHud(engine);
    measure(state, engine);
}
BENCHMARK(BM_LayoutIslandHud)->Unit(benchmark::kMicrosecond);

// The audit's look at one frame (two lists: the text size and 2.0), run only with --audit-screens.
void BM_AuditIslandHud(benchmark::State& state) {
    eng::Engine engine(1);
    islandHud(engine);
    std::size_t faults = 0;
    for (auto _ : state) {
        const eng::DrawList list = eng::layoutScreen(engine, kScreen, 1.0f);
        const eng::DrawList wide = eng::layoutScreen(engine, kScreen, 2.0f);
        faults = eng::findScreenFaults(list, &wide).size();
    }
    state.counters["faults"] = static_cast<double>(faults);
}
BENCHMARK(BM_AuditIslandHud)->Unit(benchmark::kMicrosecond);

}  // namespace
