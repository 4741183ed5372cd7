#pragma once
// The scene objects of an engine and their lifecycle: creation, templates and copies,
// activation (Awake, OnEnable, OnDisable), Start, the per-frame passes, and removal.
//
// Contract (the engine's face, `Engine`, forwards to it; see Component.h for the callbacks):
//   - objects and templates are owned here; their memory goes at the end of the frame in
//     which they were removed, so a `GameObject&` stays valid until then, while handles
//     (`Ref`) read empty from the moment of removal;
//   - passes run components in the order they became active; components that become active
//     during a pass first run in the next pass that follows their Start;
//   - removal is deferred to the end of the frame (`runRemovals`) and closes over what it
//     causes: what an OnDestroy removes goes in the same frame, what it creates under an
//     object being removed goes with that object, what it creates while a scene unloads goes
//     with that scene. Rounds are bounded (16); a chain that goes on is cut and logged, and
//     the rest waits for the next frame;
//   - a component's routines stop when its object becomes inactive or it is removed; its
//     delayed calls are cancelled when it is removed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.h"

namespace eng {

class ActivationBatch;
class Component;
class DelayedCalls;
class Engine;
class GameObject;
// Originals to their copies while an object tree is cloned (as ComponentRegistry.h has it).
using RemapTable = std::unordered_map<const Object*, Object*>;
class Log;
class RoutineScheduler;
class Time;

class SceneObjects {
public:
    SceneObjects(Engine& engine, Log& log, const Time& time, RoutineScheduler& routines, DelayedCalls& calls,
                 ActivationBatch& batch);
    SceneObjects(const SceneObjects&) = delete;
    SceneObjects& operator=(const SceneObjects&) = delete;

    // ---- objects (see Engine for each) ----
    GameObject& createObject(std::string name, GameObject* parent);
    GameObject& createTemplate(std::string name);
    GameObject& instantiate(const GameObject& original, GameObject* parent);
    GameObject& instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation, GameObject* parent);
    void destroy(GameObject& object, double delaySeconds);
    void destroy(Component& component, double delaySeconds);
    void destroyImmediate(GameObject& object);
    void destroyImmediate(Component& component);
    void keepAcrossLoads(GameObject& object);

    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findObjectsWithTag(std::string_view tag) const;
    GameObject* findTemplate(std::string_view name) const;
    std::vector<GameObject*> objects() const;
    std::size_t objectCount() const;
    // Every object of the running scene, removed ones included until the frame ends.
    const std::vector<std::unique_ptr<GameObject>>& all() const { return objects_; }

    // ---- activation ----
    void componentAttached(Component& c);
    void refreshComponent(Component& c);
    void refreshHierarchy(GameObject& root);
    void endBatch();  // closes one level of the activation batch; the outermost wakes the waiting
    // Templates made while this is set go with the scene being built.
    void setBuildingScene(bool building) { buildingScene_ = building; }

    // ---- the frame's parts ----
    void runPendingStarts();
    void runPass(std::uint8_t pass);
    void runTimedRemovals();  // timed removals that are due join this frame's removals
    void runRemovals();       // the frame end's removals, closed over what they cause
    void unloadScene();       // removes every object not kept across loads, and the scene's templates
    void sweep();             // frees what was removed in this frame
    void teardown();          // removes every object (engine shutdown); memory goes with `clear`
    void clear();

private:
    struct ActiveEntry {
        Component* component;
        std::uint8_t passes;
    };
    struct TimedRemoval {
        Ref<Object> target;
        double due;
    };

    void addActive(Component& c);
    void removeActive(Component& c);
    void compactActive();
    bool refusedAsSceneNode(const Component& component);
    void removeObjectNow(GameObject& object);
    void removeChildrenNow(GameObject& object);
    void goesWithRemovedParent(GameObject& object, const GameObject& parent, const char* what);
    void removeComponentNow(Component& component);
    void retireComponent(Component& component);
    GameObject& cloneInto(const GameObject& original, GameObject* parent, RemapTable& table,
                          std::vector<Component*>& made);

    Engine& engine_;
    Log& log_;
    const Time& time_;
    RoutineScheduler& routines_;
    DelayedCalls& calls_;
    ActivationBatch& batch_;
    bool buildingScene_ = false;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<GameObject>> templates_;
    std::vector<std::unique_ptr<Component>> retiredComponents_;
    std::vector<ActiveEntry> active_;
    std::size_t activeHoles_ = 0;
    std::uint64_t activationCounter_ = 0;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<GameObject>> removeAtFrameEnd_;
    std::vector<Ref<Component>> removeComponentsAtFrameEnd_;
    std::vector<TimedRemoval> timedRemovals_;
    bool objectsRemoved_ = false;
};

}  // namespace eng
