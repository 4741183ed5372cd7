// Building every species' body from its description (the goal: all of them well under 20 ms),
// and posing one body, which the front end does for every animal in view every frame.
//   bench_render --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/render/BodyModel.h"
#include "engine/render/MeshLibrary.h"

namespace {

const std::string kBodies = std::string(SNIPER_CONTENT_DIR) + "/species/bodies.json";

void BM_BuildAllBodies(benchmark::State& state) {
    int built = 0;
    for (auto _ : state) {
        eng::MeshLibrary library;
        std::vector<std::string> faults;
        built = eng::loadBodies(kBodies, library, faults);
        benchmark::DoNotOptimize(library.size());
    }
    state.counters["bodies"] = built;
}
BENCHMARK(BM_BuildAllBodies)->Unit(benchmark::kMillisecond);

void BM_PoseOneBody(benchmark::State& state) {
    eng::MeshLibrary library;
    std::vector<std::string> faults;
    eng::loadBodies(kBodies, library, faults);
    const eng::Mesh* body = library.find("stag");
    eng::BodyPose pose{eng::BodyState::Run, 0.0f, 0.0f, 0.0f};
    for (auto _ : state) {
        pose.time += 0.016f;
        benchmark::DoNotOptimize(eng::pose(*body, pose));
    }
    state.counters["parts"] = body ? static_cast<double>(body->parts.size()) : 0.0;
}
BENCHMARK(BM_PoseOneBody)->Unit(benchmark::kMicrosecond);

}  // namespace
