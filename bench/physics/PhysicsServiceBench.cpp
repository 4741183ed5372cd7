// The Physics service on the island built from scene objects: what reading every collider's
// placement costs (the sync before the first query of each pass), and a sniper ray through the
// service when nothing needs syncing.
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "tests/engine/physics/IslandScene.h"

namespace {

// The columns of `axes` must be orthonormal with no mirroring, since quat_cast only gives a proper
// turn for a pure rotation matrix.
glm::quat rotationOf(const glm::mat3& axes) { return glm::quat_cast(axes); }

// The turn that takes local y onto `axis` (unit).
glm::quat upOnto(glm::vec3 axis) {
    // With a unit `axis` this is just its y component, the cosine of the angle to turn. For axis
    // (1, 0, 0), c is 0, so the last line turns a quarter about (0, 0, -1), which takes y onto x.
    const float c = glm::dot(glm::vec3(0, 1, 0), axis);
    // When the directions are parallel or opposite the cross product vanishes and normalizing it
    // would give NaN, so both ends are handled before it.
    if (c > 0.99999f) return glm::quat(1, 0, 0, 0);
    // Straight down: any horizontal axis will do for the half turn, so x is used.
    if (c < -0.99999f) return glm::angleAxis(3.14159265f, glm::vec3(1, 0, 0));
    return glm::angleAxis(std::acos(c), glm::normalize(glm::cross(glm::vec3(0, 1, 0), axis)));
}

// A collider component matching a world shape, on a new object under `parent` (or at the root).
void addShape(eng::Engine& engine, const eng::Shape& s, eng::GameObject* parent, glm::vec3 parentAt,
              glm::quat parentTurn) {
    auto& o = engine.createObject("part", parent);
    // Shapes arrive in world space. Undoing the parent's placement gives local values, so
    // `parentAt` and `parentTurn` must match the parent's actual transform; at the root they are
    // zero and identity, which changes nothing.
    const glm::quat inverse = glm::inverse(parentTurn);
    switch (s.type) {
        case eng::ShapeType::Sphere: {
            o.transform().setLocalPosition(inverse * (s.centre - parentAt));
            o.addComponent<eng::SphereCollider>().radius = s.radius;
            break;
        }
        case eng::ShapeType::Box: {
            o.transform().setLocalPosition(inverse * (s.centre - parentAt));
            o.transform().setLocalRotation(inverse * rotationOf(s.axes));
            o.addComponent<eng::BoxCollider>().size = s.halfExtents * 2.0f;
            break;
        }
        // The turn comes from the world-space axis and goes through setRotation, so unlike the
        // box's it isn't multiplied by the inverse. `halfAxis` must have a length, or normalizing
        // it gives NaN.
        default: {  // capsules along their segment: turn local y onto it
            o.transform().setLocalPosition(inverse * (s.centre - parentAt));
            o.transform().setRotation(upOnto(glm::normalize(s.halfAxis)));
            auto& c = o.addComponent<eng::CapsuleCollider>();
            c.radius = s.radius;
            // Full height including both caps: a half axis 0.5 long with radius 0.2 gives 1.4.
            c.height = 2.0f * (glm::length(s.halfAxis) + s.radius);
            break;
        }
    }
}

struct ServiceIsland {
    eng::Engine engine;
    island::Scene scene = island::makeScene(100);
    std::vector<island::Ray> rays;

    ServiceIsland() {
        auto& ground = engine.createObject("ground");
        ground.transform().setPosition(scene.groundOrigin);
        std::vector<float> heights;
        const eng::HeightField& f = *scene.ground;
        // Row by row along z with x running fastest, so sample (i, j) lands at j * samplesX + i.
        for (int j = 0; j < f.samplesZ(); ++j) {
            for (int i = 0; i < f.samplesX(); ++i) heights.push_back(f.sample(i, j));
        }
        ground.addComponent<eng::TerrainCollider>().setHeights(f.samplesX(), f.samplesZ(), f.spacing(), heights);
        for (const auto& s : scene.statics) addShape(engine, s, nullptr, glm::vec3(0), glm::quat(1, 0, 0, 0));
        const auto parts = island::localAnimalParts();
        for (const auto& a : scene.animals) {
            auto& animal = engine.createObject("animal");
            const glm::quat turn = glm::angleAxis(a.heading, glm::vec3(0, 1, 0));
            animal.transform().setPosition(a.position);
            animal.transform().setRotation(turn);
            // Parts are local to the animal: they are put into world space here and addShape takes
            // them back with the same pose, so one function serves both statics and parts.
            for (const auto& p : parts)
                addShape(engine, eng::transformed(p, turn, a.position), &animal, a.position, turn);
        }
        rays = island::sniperRays(scene, 4096, 2000, 1);
        engine.tick(0.02);
    }
};

// Built on the first call and shared by both benchmarks, which call it before their timed loops so
// that construction isn't measured.
ServiceIsland& island100() {
    static auto made = std::make_unique<ServiceIsland>();
    return *made;
}

void SyncAllColliders(benchmark::State& state) {
    eng::Physics& physics = island100().engine.service<eng::Physics>();
    for (auto _ : state) physics.syncTransforms();
    state.counters["colliders"] = static_cast<double>(physics.colliderCount());
    // An item is one whole sync, not one collider; divide the time by the `colliders` counter for
    // the cost of each.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

void ServiceRaycast(benchmark::State& state) {
    ServiceIsland& s = island100();
    eng::Physics& physics = s.engine.service<eng::Physics>();
    // Syncing before the loop keeps the first placement pass out of the timed casts.
    physics.syncTransforms();
    eng::RaycastHit hit;
    std::size_t k = 0;
    for (auto _ : state) {
        // Wraps round to the first ray once the set is used up, however many iterations run.
        const island::Ray& r = s.rays[k++ % s.rays.size()];
        benchmark::DoNotOptimize(physics.raycast(r.origin, r.direction, hit, r.length));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

BENCHMARK(SyncAllColliders);
BENCHMARK(ServiceRaycast);

}  // namespace
