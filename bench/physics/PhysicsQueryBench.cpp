// Ray casts, cast-alls, sphere checks and animal moves on the island scene, side by side:
// our PhysicsWorld through its trees ("ours"), the same world testing every collider ("scan"),
// and Bullet ("bullet"). Each benchmark runs with 10 and with 100 animals. After the runs a
// summary prints every figure as a ratio to Bullet and to the scan, and how much dearer each
// query gets going from 10 to 100 animals.
//
// Every iteration is one query; the queries cycle through a fixed set made from a seed. Both
// scene sizes share the same rocks, trees and first herd, and run the very same queries (aimed
// at that first herd), so the 10 -> 100 ratio shows what the 90 extra animals cost a query.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/geometric.hpp>

#include "bench/physics/BulletIsland.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/IslandScene.h"

namespace {

constexpr int kQueries = 4096;
constexpr int kMoveSteps = 256;
constexpr float kStep = 0.02f;
const int kRayMask = static_cast<int>(eng::kDefaultRaycastLayers);

// One island of a given animal count, in both libraries, with its query sets.
struct Fixture {
    island::Scene scene;
    island::WorldScene ours;
    std::unique_ptr<BulletIsland> bullet;
    std::vector<island::Ray> longRays, shortRays;
    std::vector<glm::vec3> centres;
    std::vector<std::vector<island::Animal>> poses;  // the animals over kMoveSteps steps

    explicit Fixture(int animals) : scene(island::makeScene(animals)) {
        island::fillWorld(scene, ours);
        bullet = std::make_unique<BulletIsland>(scene);
        const island::Scene firstHerd = island::makeScene(10);
        longRays = island::sniperRays(firstHerd, kQueries, 2000, 1);
        shortRays = island::bulletSegments(firstHerd, kQueries, 16, 2);
        centres = island::sphereCentres(firstHerd, kQueries, 3);
        island::Scene walker = island::makeScene(animals);
        for (int k = 0; k < kMoveSteps; ++k) {
            walker.stepAnimals(kStep);
            poses.push_back(walker.animals);
        }
    }
};

Fixture& fixture(int animals) {
    static std::map<int, std::unique_ptr<Fixture>> made;
    auto& f = made[animals];
    if (!f) f = std::make_unique<Fixture>(animals);
    return *f;
}

enum class Engine { Ours, Scan, Bullet };

eng::PhysicsWorld& world(Fixture& f, Engine e) {
    f.ours.world.setSearch(e == Engine::Scan ? eng::PhysicsWorld::Search::Scan : eng::PhysicsWorld::Search::Indexed);
    f.ours.world.updateIndex();
    return f.ours.world;
}

void finish(benchmark::State& state) { state.SetItemsProcessed(static_cast<int64_t>(state.iterations())); }

// ---- closest hit ----

void closestHit(benchmark::State& state, Engine e) {
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    std::size_t k = 0;
    if (e == Engine::Bullet) {
        btCollisionWorld& w = f.bullet->world();
        for (auto _ : state) {
            const island::Ray& r = f.longRays[k++ % kQueries];
            const btVector3 from = bt(r.origin), to = bt(r.origin + r.direction * r.length);
            btCollisionWorld::ClosestRayResultCallback cb(from, to);
            cb.m_collisionFilterMask = kRayMask;
            w.rayTest(from, to, cb);
            benchmark::DoNotOptimize(cb.m_closestHitFraction);
        }
    } else {
        eng::PhysicsWorld& w = world(f, e);
        eng::RayHit hit;
        for (auto _ : state) {
            const island::Ray& r = f.longRays[k++ % kQueries];
            benchmark::DoNotOptimize(w.raycast(r.origin, r.direction, r.length, hit));
        }
    }
    finish(state);
}

// ---- cast-all (farthest first) ----

void castAll(benchmark::State& state, Engine e, bool shortCasts) {
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    const auto& rays = shortCasts ? f.shortRays : f.longRays;
    std::size_t k = 0;
    if (e == Engine::Bullet) {
        btCollisionWorld& w = f.bullet->world();
        btCollisionWorld::AllHitsRayResultCallback cb(btVector3(0, 0, 0), btVector3(0, 0, 1));
        std::vector<int> order;
        order.reserve(64);
        for (auto _ : state) {
            const island::Ray& r = rays[k++ % kQueries];
            cb.m_rayFromWorld = bt(r.origin);
            cb.m_rayToWorld = bt(r.origin + r.direction * r.length);
            cb.m_collisionObjects.resize(0);
            cb.m_hitFractions.resize(0);
            cb.m_hitPointWorld.resize(0);
            cb.m_hitNormalWorld.resize(0);
            cb.m_closestHitFraction = 1;
            cb.m_collisionObject = nullptr;
            cb.m_collisionFilterMask = kRayMask;
            w.rayTest(cb.m_rayFromWorld, cb.m_rayToWorld, cb);
            // The same contract as ours: farthest first.
            order.resize(static_cast<std::size_t>(cb.m_hitFractions.size()));
            for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
            std::sort(order.begin(), order.end(),
                      [&](int a, int b) { return cb.m_hitFractions[a] > cb.m_hitFractions[b]; });
            benchmark::DoNotOptimize(order.data());
        }
    } else {
        eng::PhysicsWorld& w = world(f, e);
        std::vector<eng::RayHit> hits;
        hits.reserve(64);
        for (auto _ : state) {
            const island::Ray& r = rays[k++ % kQueries];
            benchmark::DoNotOptimize(w.raycastAll(r.origin, r.direction, r.length, hits));
        }
    }
    finish(state);
}

// ---- sphere checks ----

struct AnyContact : btCollisionWorld::ContactResultCallback {
    bool touched = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() <= 0) touched = true;
        return 0;
    }
};

void sphereCheck(benchmark::State& state, Engine e) {
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    std::size_t k = 0;
    if (e == Engine::Bullet) {
        btCollisionWorld& w = f.bullet->world();
        btSphereShape ball(0.4f);
        btCollisionObject probe;
        probe.setCollisionShape(&ball);
        for (auto _ : state) {
            probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(f.centres[k++ % kQueries])));
            AnyContact cb;
            cb.m_collisionFilterMask = kRayMask;
            w.contactTest(&probe, cb);
            benchmark::DoNotOptimize(cb.touched);
        }
    } else {
        eng::PhysicsWorld& w = world(f, e);
        for (auto _ : state) benchmark::DoNotOptimize(w.checkSphere(f.centres[k++ % kQueries], 0.4f));
    }
    finish(state);
}

// ---- one walking step of every animal ----

void moveAnimals(benchmark::State& state, Engine e) {
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    std::size_t k = 0;
    if (e == Engine::Bullet) {
        for (auto _ : state) f.bullet->moveAnimals(f.poses[k++ % kMoveSteps]);
    } else {
        eng::PhysicsWorld& w = world(f, e);
        for (auto _ : state) {
            island::moveWorldAnimals(f.poses[k++ % kMoveSteps], f.ours);
            w.updateIndex();
        }
    }
    // Back to the start, so the query benchmarks see the same scene whatever ran before.
    island::moveWorldAnimals(f.scene.animals, f.ours);
    f.bullet->moveAnimals(f.scene.animals);
    finish(state);
}

struct Row {
    const char* query;
    void (*run)(benchmark::State&, Engine);
};
void castAllShort(benchmark::State& s, Engine e) { castAll(s, e, true); }
void castAllLong(benchmark::State& s, Engine e) { castAll(s, e, false); }

const Row kRows[] = {
    {"closest_hit_2000", closestHit},  {"cast_all_16", castAllShort}, {"cast_all_2000", castAllLong},
    {"sphere_check_0.4", sphereCheck}, {"move_animals", moveAnimals},
};
const char* kEngines[] = {"ours", "scan", "bullet"};

void registerAll() {
    for (const Row& row : kRows) {
        for (int e = 0; e < 3; ++e) {
            const std::string name = std::string(row.query) + "/" + kEngines[e];
            auto* b = benchmark::RegisterBenchmark(
                name.c_str(), [row, e](benchmark::State& s) { row.run(s, static_cast<Engine>(e)); });
            b->Arg(10)->Arg(100)->ArgName("animals");
        }
    }
}

// How often Bullet and ours report the same closest hit (both none, or distances within 1 cm):
// a check that both hold the same scene. The rays that differ graze box edges, where Bullet's
// iterative ray test reports hits up to a few centimetres outside the box.
double agreement(Fixture& f) {
    eng::PhysicsWorld& w = world(f, Engine::Ours);
    int same = 0;
    for (const island::Ray& r : f.longRays) {
        eng::RayHit hit;
        const bool ours = w.raycast(r.origin, r.direction, r.length, hit);
        const btVector3 from = bt(r.origin), to = bt(r.origin + r.direction * r.length);
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        cb.m_collisionFilterMask = kRayMask;
        f.bullet->world().rayTest(from, to, cb);
        const bool theirs = cb.hasHit();
        if (ours == theirs && (!ours || std::fabs(hit.distance - cb.m_closestHitFraction * r.length) < 0.01f)) ++same;
    }
    return 100.0 * same / static_cast<double>(f.longRays.size());
}

// Collects nanoseconds per query by name, then prints the ratios.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.iterations == 0) continue;
            ns_[r.benchmark_name()] = r.GetAdjustedRealTime() * toNs(r.time_unit);
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nns per query, and ours as a ratio (ours / other: below 1 means ours is faster)\n");
        std::printf("%-18s %7s %9s %9s %9s %10s %10s %11s\n", "query", "animals", "ours", "scan", "bullet", "ours/bull",
                    "ours/scan", "bullet/ours");
        for (const Row& row : kRows) {
            for (int animals : {10, 100}) {
                const double o = get(row.query, "ours", animals), s = get(row.query, "scan", animals),
                             b = get(row.query, "bullet", animals);
                if (o <= 0) continue;
                std::printf("%-18s %7d %9.1f %9.1f %9.1f %10.3f %10.3f %10.2fx\n", row.query, animals, o, s, b, o / b,
                            o / s, b / o);
            }
        }
        std::printf("\nclosest hits agreeing with Bullet (within 1 cm): %.2f%% (10 animals), %.2f%% (100 animals)\n",
                    agreement(fixture(10)), agreement(fixture(100)));
        std::printf("\ncost of 100 animals over 10, per query (ours):\n");
        for (const Row& row : kRows) {
            const double a = get(row.query, "ours", 10), b = get(row.query, "ours", 100);
            if (a > 0) std::printf("  %-18s %.3fx\n", row.query, b / a);
        }
    }

private:
    static double toNs(benchmark::TimeUnit u) {
        switch (u) {
            case benchmark::kNanosecond: return 1.0;
            case benchmark::kMicrosecond: return 1e3;
            case benchmark::kMillisecond: return 1e6;
            default: return 1e9;
        }
    }
    double get(const char* query, const char* engine, int animals) const {
        auto it = ns_.find(std::string(query) + "/" + engine + "/animals:" + std::to_string(animals));
        return it == ns_.end() ? 0.0 : it->second;
    }
    std::map<std::string, double> ns_;
};

}  // namespace

int main(int argc, char** argv) {
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
