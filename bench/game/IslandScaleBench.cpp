// What one island frame costs as the herd grows: hunt level 22 in play (its ten animals with
// their behaviour, the HUD, the rifle) plus copies of an animal's collider layout (the parts
// the bullets meet, in the same hierarchy), standing or walking a loop, at the normal physics
// step (0.02 s, one step a frame) and at the step a locked shot leaves behind (0.0002 s,
// 83 steps a frame), with the level's clock held so the level never ends. The copies carry no
// behaviour: the figure is what physics and the scene nodes charge per animal.
//   bench_island --benchmark_filter=IslandScale --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "app/EngineKinds.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManifest.h"
#include "engine/core/Statics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WaypointMover.h"
#include "game/GameKinds.h"
#include "game/hunt/animals/DamageManager.h"
#include "game/hunt/level/Timer.h"
#include "game/state/GlobalScripts.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Kinds {
    Kinds() {
        app::registerEngineKinds();
        game::registerGameKinds();
    }
};

// Whether a node or anything under it holds a collider.
bool holdsColliders(const eng::Transform& node) {
    if (node.gameObject().getComponent<eng::Collider>()) return true;
    for (const eng::Transform* child : node.children()) {
        if (holdsColliders(*child)) return true;
    }
    return false;
}

// Copies the colliders of `from` (and the nodes that lead to them) under `to`.
void copyColliders(eng::Engine& engine, const eng::GameObject& from, eng::GameObject& to) {
    to.setLayer(from.layer());
    to.setTag(from.tag());
    for (const auto& c : from.components()) {
        if (const auto* s = dynamic_cast<const eng::SphereCollider*>(c.get())) {
            auto& copy = to.addComponent<eng::SphereCollider>();
            copy.center = s->center;
            copy.radius = s->radius;
            copy.isTrigger = s->isTrigger;
        } else if (const auto* b = dynamic_cast<const eng::BoxCollider*>(c.get())) {
            auto& copy = to.addComponent<eng::BoxCollider>();
            copy.center = b->center;
            copy.size = b->size;
            copy.isTrigger = b->isTrigger;
        } else if (const auto* k = dynamic_cast<const eng::CapsuleCollider*>(c.get())) {
            auto& copy = to.addComponent<eng::CapsuleCollider>();
            copy.center = k->center;
            copy.radius = k->radius;
            copy.height = k->height;
            copy.direction = k->direction;
            copy.isTrigger = k->isTrigger;
        }
    }
    for (const eng::Transform* child : from.transform().children()) {
        if (!holdsColliders(*child)) continue;
        auto& node = engine.createObject(child->gameObject().name(), &to);
        node.transform().setLocalPosition(child->localPosition());
        node.transform().setLocalRotation(child->localRotation());
        node.transform().setLocalScale(child->localScale());
        copyColliders(engine, child->gameObject(), node);
    }
}

struct Island {
    eng::Engine engine{1};

    Island(int animals, bool walking, float step) {
        static const Kinds kinds;
        eng::StaticsTable::global().resetAll();
        GlobalScripts::CurrLevelIndex = 22;
        engine.log().setCapacity(256);
        eng::registerSceneManifest(engine, SNIPER_CONTENT_DIR);
        engine.scenes().load("DinoIsland");
        engine.runFrames(120, kFrame);
        GlobalScripts::GameStarted = true;
        engine.runFrames(60, kFrame);
        const auto herd = engine.findObjectsOfType<DamageManager>();
        if (herd.empty()) return;
        const eng::GameObject& model = herd.front()->gameObject();
        const glm::vec3 centre = model.transform().position();
        auto& physics = engine.service<eng::Physics>();
        const int extra = animals - static_cast<int>(herd.size());
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(std::max(extra, 1)))));
        for (int i = 0; i < extra; ++i) {
            const float x = centre.x + 4.0f * static_cast<float>(i % side - side / 2);
            const float z = centre.z + 4.0f * static_cast<float>(i / side - side / 2);
            float y = centre.y;
            physics.groundHeight(x, z, y);
            auto& copy = engine.createObject("herd " + std::to_string(i));
            copy.transform().setPosition({x, y, z});
            copy.transform().setRotation(glm::angleAxis(0.7f * static_cast<float>(i), glm::vec3(0, 1, 0)));
            copy.transform().setLocalScale(model.transform().localScale());
            copyColliders(engine, model, copy);
            if (walking) {  // a 3 m square, walked at 1.5 m/s
                auto& mover = copy.addComponent<eng::WaypointMover>();
                mover.waypoints = {{x, y, z}, {x + 3, y, z}, {x + 3, y, z + 3}, {x, y, z + 3}};
                mover.speed = 1.5f;
                mover.loopType = eng::PathLoop::Loop;
                mover.startMove();
            }
        }
        engine.time().setFixedDeltaTime(step);
        engine.runFrames(30, kFrame);
    }
};

// Arguments: animals in all, walking (0/1), step in tenths of a millisecond (200 or 2).
void BM_IslandScale(benchmark::State& state) {
    const int animals = static_cast<int>(state.range(0));
    const bool walking = state.range(1) != 0;
    const float step = static_cast<float>(state.range(2)) * 1e-4f;
    Island island(animals, walking, step);
    for (auto _ : state) {
        // The level's clock is kept from running out: a lost level freezes time, and a frozen
        // island moves nothing.
        if (Timer* clock = Timer::timemanager.get()) clock->time = 100.0f;
        island.engine.tick(kFrame);
    }
    state.counters["colliders"] = static_cast<double>(island.engine.service<eng::Physics>().colliderCount());
}
BENCHMARK(BM_IslandScale)
    ->ArgNames({"animals", "walking", "step_e4"})
    ->ArgsProduct({{10, 100, 1000}, {0, 1}, {200, 2}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
