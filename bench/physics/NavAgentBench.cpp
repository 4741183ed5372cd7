// 100 navigation agents re-pathing in one frame, in a wood of rocks, trees and walls on a hilly
// 200 x 200 m terrain: each agent is given a new destination 15-40 m away, alternating between two;
// reachable:1 the destinations can be reached, reachable:0 none can (the give-up cost);
// quarters:4 the full wood (300 rocks, 400 trees, 30 walls: one obstacle per 55 m²), quarters:1 a
// quarter of it.
//   warm          the grid already built where the agents walk (the usual frame);
//   after change  the still world changed since (a trigger came): every tile an agent's search
//                 touches checks its obstacles again (no rebuild);
//   first frame   nothing built yet: the searches build the tiles they touch.
// Counters: microseconds per path, the share of paths that needed a search (the others are a
// straight line over the grid), cells the search expanded per path, tiles built so far.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/NavGrid.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/TerrainCollider.h"

namespace {

// A small fixed-seed generator: the same wood every run.
struct Lcg {
    std::uint64_t s;
    float next() {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<float>(s >> 40) / static_cast<float>(1u << 24);
    }
    float in(float lo, float hi) { return lo + (hi - lo) * next(); }
};

constexpr float kHalf = 100.0f;

struct Wood {
    eng::Engine engine;
    std::vector<eng::NavMeshAgent*> agents;
    std::vector<glm::vec3> there[2];
    int turn = 0;
    std::int64_t expanded = 0;  // cells the searches to the chosen destinations expanded

    Wood(bool reachable, int quarters) {  // quarters: the wood's density in quarters of the full one
        Lcg rng{2024};
        constexpr int n = 81;  // 2.5 m samples
        std::vector<float> h(n * n);
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < n; ++i) {
                h[static_cast<std::size_t>(j * n + i)] =
                    3.0f * std::sin(static_cast<float>(i) * 0.15f) * std::cos(static_cast<float>(j) * 0.11f);
            }
        }
        auto& ground = engine.createObject("ground");
        ground.transform().setPosition({-kHalf, 0, -kHalf});
        ground.addComponent<eng::TerrainCollider>().setHeights(n, n, 2.5f, h);
        for (int i = 0; i < 75 * quarters; ++i) {  // rocks: turned boxes 1-4 m
            auto& o = engine.createObject("rock");
            o.transform().setPosition({rng.in(-kHalf, kHalf), 0.5f, rng.in(-kHalf, kHalf)});
            o.transform().setRotation(glm::angleAxis(rng.in(0.0f, 3.14f), glm::vec3(0, 1, 0)));
            o.addComponent<eng::BoxCollider>().size = {rng.in(1, 4), 8.0f, rng.in(1, 4)};
        }
        for (int i = 0; i < 100 * quarters; ++i) {  // trees
            auto& o = engine.createObject("tree");
            o.transform().setPosition({rng.in(-kHalf, kHalf), 4.0f, rng.in(-kHalf, kHalf)});
            auto& c = o.addComponent<eng::CapsuleCollider>();
            c.radius = rng.in(0.2f, 0.6f);
            c.height = 12.0f;
        }
        for (int i = 0; i < 8 * quarters; ++i) {  // walls and buildings 8-20 m long
            auto& o = engine.createObject("wall");
            o.transform().setPosition({rng.in(-kHalf, kHalf), 1.0f, rng.in(-kHalf, kHalf)});
            o.transform().setRotation(glm::angleAxis(rng.in(0.0f, 3.14f), glm::vec3(0, 1, 0)));
            o.addComponent<eng::BoxCollider>().size = {rng.in(8, 20), 10.0f, rng.in(1, 6)};
        }
        engine.tick(1.0 / 60.0);
        auto& grid = engine.service<eng::NavGrid>();
        const eng::NavGrid::Body body;
        eng::NavGrid::Path path;
        while (agents.size() < 100) {
            const glm::vec3 at(rng.in(-60, 60), 0, rng.in(-60, 60));
            if (grid.blocked(at, body)) continue;
            // Two destinations 15-40 m away, either reachable (as wander points and chased
            // players are) or not (walled in by the wood, or inside a rock or wall), as asked.
            glm::vec3 picked[2];
            bool fits = true;
            for (glm::vec3& p : picked) {
                const float a = rng.in(0, 6.283f), d = rng.in(15, 40);
                p = at + glm::vec3(std::cos(a) * d, 0, std::sin(a) * d);
                grid.findPath(at, p, body, path);
                fits = fits && (path.status == eng::NavGrid::Status::Complete) == reachable;
            }
            if (!fits) continue;
            for (glm::vec3& p : picked) {
                grid.findPath(at, p, body, path);
                expanded += path.expanded;
            }
            there[0].push_back(picked[0]);
            there[1].push_back(picked[1]);
            auto& o = engine.createObject("deer");
            o.transform().setPosition(at);
            agents.push_back(&o.addComponent<eng::NavMeshAgent>());
        }
    }
    // One frame's worth: every agent re-paths.
    void repathAll(std::int64_t& turning) {
        turn ^= 1;
        for (std::size_t i = 0; i < agents.size(); ++i) {
            agents[i]->setDestination(there[turn][i]);
            turning += agents[i]->corners().size() > 1 ? 1 : 0;
        }
    }
};

void report(benchmark::State& state, const Wood& wood, std::int64_t turning, std::int64_t paths) {
    state.counters["turning_share"] =
        static_cast<double>(turning) / static_cast<double>(std::max<std::int64_t>(paths, 1));
    state.counters["cells_per_path"] = static_cast<double>(wood.expanded) / 200.0;
    state.counters["tiles_built"] = static_cast<double>(wood.engine.findService<eng::NavGrid>()->tilesBuilt());
}

// Each iteration is one frame: 100 paths.
void BM_HundredAgentsRepath_Warm(benchmark::State& state) {
    Wood wood(state.range(0) != 0, static_cast<int>(state.range(1)));
    std::int64_t turning = 0, paths = 0;
    wood.repathAll(turning);  // builds the grid where they walk
    wood.repathAll(turning);
    turning = 0;
    for (auto _ : state) {
        wood.repathAll(turning);
        paths += 100;
    }
    report(state, wood, turning, paths);
}
BENCHMARK(BM_HundredAgentsRepath_Warm)
    ->ArgNames({"reachable", "quarters"})
    ->Args({1, 4})
    ->Args({0, 4})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_HundredAgentsRepath_AfterChange(benchmark::State& state) {
    Wood wood(state.range(0) != 0, static_cast<int>(state.range(1)));
    std::int64_t turning = 0, paths = 0;
    wood.repathAll(turning);
    wood.repathAll(turning);
    turning = 0;
    auto& zone = wood.engine.createObject("zone");
    auto& trigger = zone.addComponent<eng::BoxCollider>();
    trigger.isTrigger = true;
    wood.engine.tick(1.0 / 60.0);
    for (auto _ : state) {
        state.PauseTiming();
        trigger.setEnabled(!trigger.enabled());  // the still world changes: every tile checks again
        state.ResumeTiming();
        wood.repathAll(turning);
        paths += 100;
    }
    report(state, wood, turning, paths);
}
BENCHMARK(BM_HundredAgentsRepath_AfterChange)
    ->ArgNames({"reachable", "quarters"})
    ->Args({1, 4})
    ->Args({0, 4})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_HundredAgentsRepath_FirstFrame(benchmark::State& state) {
    std::int64_t turning = 0, paths = 0;
    Wood wood(state.range(0) != 0, static_cast<int>(state.range(1)));
    auto& grid = wood.engine.service<eng::NavGrid>();
    for (auto _ : state) {
        state.PauseTiming();
        grid.clear();  // nothing built: the searches build what they touch
        state.ResumeTiming();
        wood.repathAll(turning);
        paths += 100;
    }
    report(state, wood, turning, paths);
}
BENCHMARK(BM_HundredAgentsRepath_FirstFrame)
    ->ArgNames({"reachable", "quarters"})
    ->Args({1, 4})
    ->Args({0, 4})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
