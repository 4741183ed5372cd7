#pragma once
// The engine: the one face the game sees. It owns the scene objects, runs the frame loop,
// keeps time, routines and delayed calls, the random source, the log, the scenes and the
// platform services, each kept by a part of its own:
//   SceneObjects      objects, templates, copies, activation, the passes, removal;
//   FrameLoop         the order of one tick (read it there; summed up below);
//   RoutineScheduler  timed routines, kept by owner;
//   DelayedCalls      delayed and repeating calls of operations, kept by owner;
//   ActivationBatch   components that wait for Awake while content fills their fields;
//   ServiceRegistry   the platform services and the declared order of their hooks.
//
// One tick of the loop (`tick`), in this order:
//   1. frame start: time advances; services' frameStart (input); a pending scene switch
//      is applied; components waiting for Start get it;
//   2. fixed steps, as many as the game time owes (capped, see Time): FixedUpdate of every
//      component, then each service's fixedStep (physics integration, trigger contacts);
//   3. Start for components that appeared during the steps; Update; services' afterUpdate;
//   4. timed routines that are due, then delayed calls that are due;
//   5. LateUpdate; services' afterLateUpdate;
//   6. OnGUI, twice (the interface's layout pass, then its drawing pass);
//   7. frame end: objects scheduled for removal (also after a delay) are removed, with what
//      their removal causes; a requested scene load takes effect; services' endOfFrame (the
//      save store writes).
// Within a pass components run in the order in which they became active. Objects created
// during a pass first run in the next pass that follows their Start. Services run each hook
// in their declared order (see EngineService).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ActivationBatch.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/EngineService.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObjects.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/Time.h"

namespace eng {

class Engine {
public:
    explicit Engine(std::uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine whose frame runs, else the newest one still alive, else nullptr (game statics
    // reach time and the store through it).
    static Engine* current();

    // ---- objects ----
    // A new active object in the running scene (under `parent` when given).
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // A new template: never runs, copied by `instantiate`. Templates made while a scene is
    // being built (its content) go with that scene; templates made in code stay for the run.
    GameObject& createTemplate(std::string name);
    // Spawns a copy of `original` (a template or a live object) with its components, their
    // field values and its children. Without a parent the copy stands where the original
    // stands in the world; under `parent` it keeps the original's local placement relative to
    // that parent; `position`/`rotation` (world) place it explicitly.
    GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
    GameObject& instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation,
                            GameObject* parent = nullptr);
    // Removal at the end of this frame, or after `delaySeconds` of game time.
    void destroy(GameObject& object, double delaySeconds = 0.0);
    void destroy(Component& component, double delaySeconds = 0.0);
    // Removal at once: callbacks run and handles read empty now; memory goes at frame end.
    void destroyImmediate(GameObject& object);
    void destroyImmediate(Component& component);
    void keepAcrossLoads(GameObject& object);

    // Lookups over the running scene (active objects only, creation order).
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findObjectsWithTag(std::string_view tag) const;
    GameObject* findTemplate(std::string_view name) const;
    template <class T>
    T* findObjectOfType() const {
        for (const auto& o : objects_.all()) {
            if (!o->removed_ && o->activeInHierarchy()) {
                if (auto* c = o->getComponent<T>(); c && c->enabled()) return c;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        for (const auto& o : objects_.all()) {
            if (o->removed_ || !o->activeInHierarchy()) continue;
            for (auto* c : o->getComponents<T>()) {
                if (c->enabled()) out.push_back(c);
            }
        }
        return out;
    }
    std::vector<GameObject*> objects() const;
    std::size_t objectCount() const;

    // ---- the loop ----
    void tick();                    // one frame, its length from the frame clock
    void tick(double realSeconds);  // one frame of the given real length
    void runFrames(int frames, double realSecondsEach);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    SceneManager& scenes() { return scenes_; }
    void setFrameClock(std::unique_ptr<FrameClock> clock) { frameClock_ = std::move(clock); }
    void setWallClock(std::unique_ptr<WallClock> clock) { wallClock_ = std::move(clock); }
    const WallClock& wallClock() const { return *wallClock_; }

    // The service of type S, made on first use; its hooks run in its declared order.
    template <class S>
    S& service() {
        return services_.get<S>(*this);
    }
    template <class S>
    S* findService() const {
        return services_.find<S>();
    }

    // While a batch is open, new components wait with Awake and OnEnable until it closes, so
    // content can fill their fields first (scene building, spawning copies).
    void beginBatch() { batch_.open(); }
    void endBatch() { objects_.endBatch(); }

    // ---- routines and delayed calls (see Component for the per-component entry points) ----
    RoutineHandle startRoutine(Component& owner, std::string name, Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopRoutines(const Component& owner, std::string_view name);  // "" stops all
    bool isRunning(RoutineHandle handle) const;
    std::size_t runningRoutineCount() const;
    void addDelayedCall(Component& owner, std::string operation, double delay, double repeat);
    void cancelDelayedCalls(const Component& owner, std::string_view operation);  // "" cancels all
    bool hasDelayedCall(const Component& owner, std::string_view operation) const;
    // Calls a registered operation on a component; false (logged) when it has none that fits.
    bool callOperation(Component& target, std::string_view operation, const Value& argument = {});

private:
    friend class Component;
    friend class GameObject;
    friend class SceneManager;
    friend class Transform;

    // ---- used by GameObject, Component, Transform and SceneManager only ----
    void componentAttached(Component& c) { objects_.componentAttached(c); }
    void refreshComponent(Component& c) { objects_.refreshComponent(c); }
    void refreshHierarchy(GameObject& root) { objects_.refreshHierarchy(root); }
    void unloadScene() { objects_.unloadScene(); }
    void setBuildingScene(bool building) { objects_.setBuildingScene(building); }

    // Declared in the order they are made; the destructor tears down explicitly.
    Time time_;
    Random random_;
    Log log_;
    ServiceRegistry services_;
    RoutineScheduler routines_{time_};
    DelayedCalls calls_{time_};
    ActivationBatch batch_;
    SceneObjects objects_;
    SceneManager scenes_;
    FrameLoop loop_;
    std::unique_ptr<FrameClock> frameClock_;
    std::unique_ptr<WallClock> wallClock_;
};

}  // namespace eng
