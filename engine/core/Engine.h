#pragma once
// The engine: owns the scene objects, runs the frame loop, keeps time, routines and
// delayed calls, the random source, the log, the scenes and the platform services.
//
// One tick of the loop (`tick`), in this order:
//   1. frame start: time advances; services' frameStart (input); a pending scene switch
//      is applied; components waiting for Start get it;
//   2. fixed steps, as many as the game time owes (capped, see Time): FixedUpdate of every
//      component, then each service's fixedStep (physics integration, trigger contacts);
//   3. Start for components that appeared during the steps; Update; services' afterUpdate;
//   4. timed routines that are due, then delayed calls that are due;
//   5. LateUpdate; services' afterLateUpdate;
//   6. OnGUI (the interface pass);
//   7. frame end: objects scheduled for removal (also after a delay) are removed, a
//      requested scene load takes effect, services' endOfFrame (the save store writes).
// Within a pass components run in the order in which they became active. Objects created
// during a pass first run in the next pass that follows their Start.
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

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace eng {

// A platform layer living beside the loop (physics world, input, audio mixer, save store).
// Services are made on first use with a constructor taking `Engine&` and called in the
// order they were made.
class EngineService {
public:
    virtual ~EngineService() = default;
    virtual void frameStart() {}
    virtual void fixedStep() {}
    virtual void afterUpdate() {}
    virtual void afterLateUpdate() {}
    virtual void endOfFrame() {}
};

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
        for (const auto& o : objects_) {
            if (!o->removed_ && o->activeInHierarchy()) {
                if (auto* c = o->getComponent<T>(); c && c->enabled()) return c;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        for (const auto& o : objects_) {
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

    template <class S>
    S& service() {
        auto it = services_.find(typeid(S));
        if (it != services_.end()) return static_cast<S&>(*it->second);
        auto made = std::make_unique<S>(*this);
        S& ref = *made;
        serviceOrder_.push_back(made.get());
        services_.emplace(typeid(S), std::move(made));
        return ref;
    }
    template <class S>
    S* findService() const {
        auto it = services_.find(typeid(S));
        return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
    }

    // While a batch is open, new components wait with Awake and OnEnable until it closes, so
    // content can fill their fields first (scene building, spawning copies).
    void beginBatch() { ++batchDepth_; }
    void endBatch();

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

    // ---- used by GameObject and Component ----
    void componentAttached(Component& c);
    void refreshComponent(Component& c);
    void refreshHierarchy(GameObject& root);
    void unloadScene();  // removes every object not kept across loads, and the scene's templates
    bool buildingScene = false;  // set by SceneManager while a scene builds

private:
    struct ActiveEntry {
        Component* component;
        std::uint8_t passes;
    };
    struct RoutineEntry {
        std::uint64_t id = 0;
        Component* owner = nullptr;
        std::string name;
        Routine::Handle handle{};
        WaitClock clock = WaitClock::None;
        double wakeAt = 0.0;
        std::int64_t wakeFrame = 0;
        std::int64_t lastFrame = -1;
        bool running = false;
        bool stopped = false;
    };
    struct DelayedCall {
        Component* owner = nullptr;
        std::string operation;
        double due = 0.0;
        double repeat = 0.0;
        bool cancelled = false;
    };
    struct TimedRemoval {
        Ref<Object> target;
        double due;
    };

    void runPass(std::uint8_t pass);
    void runPendingStarts();
    void runFixedSteps();
    void runRoutines();
    void runDelayedCalls();
    void endOfFrame();
    void resume(std::size_t index);
    void schedule(RoutineEntry& r);
    void endRoutine(RoutineEntry& r);
    void forEachService(void (EngineService::*hook)());
    void addActive(Component& c);
    void removeActive(Component& c);
    void compactActive();
    bool refusedAsSceneNode(const Component& component);
    void removeObjectNow(GameObject& object);
    void removeComponentNow(Component& component);
    void retireComponent(Component& component);
    GameObject& cloneInto(const GameObject& original, GameObject* parent, RemapTable& table,
                          std::vector<Component*>& made);

    Time time_;
    Random random_;
    Log log_;
    SceneManager scenes_;
    std::unique_ptr<FrameClock> frameClock_;
    std::unique_ptr<WallClock> wallClock_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<GameObject>> templates_;
    std::vector<std::unique_ptr<Component>> retiredComponents_;
    std::vector<ActiveEntry> active_;
    std::size_t activeHoles_ = 0;
    std::uint64_t activationCounter_ = 0;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Component>> batched_;
    int batchDepth_ = 0;
    std::vector<Ref<GameObject>> removeAtFrameEnd_;
    std::vector<Ref<Component>> removeComponentsAtFrameEnd_;
    std::vector<TimedRemoval> timedRemovals_;
    bool objectsRemoved_ = false;

    std::vector<RoutineEntry> routines_;
    std::uint64_t nextRoutineId_ = 1;
    std::size_t finishedRoutines_ = 0;  // entries to sweep at the end of the frame
    std::size_t cancelledCalls_ = 0;
    std::vector<DelayedCall> calls_;

    std::unordered_map<std::type_index, std::unique_ptr<EngineService>> services_;
    std::vector<EngineService*> serviceOrder_;
};

}  // namespace eng
