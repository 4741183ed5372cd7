#pragma once
// A behaviour attached to a scene object.
//
// Lifecycle, in the order the engine calls it (each callback is optional):
//   Awake        once, when the component first exists on an active object (deferred while
//                the object is inactive, and until a scene or a spawned copy is complete);
//   OnEnable     each time it becomes active and enabled;
//   Start        once, before its first frame handler (only while enabled);
//   FixedUpdate  every physics step; Update every frame; LateUpdate late in every frame;
//   OnGUI        on each pass of the immediate-mode interface (two a frame: layout, drawing);
//   OnTriggerEnter / OnTriggerExit  when a trigger contact of its object begins or ends;
//   OnDisable    each time it stops being active and enabled (also before removal);
//   OnDestroy    once, when it is removed (only if it was ever awake).
// Within a pass, components run in the order in which they became active.
//
// Components are copied with their copy constructor when a template is spawned, so plain
// value fields are copied as they are; handles to objects inside the template are pointed
// at the copy when they are registered fields (see ComponentRegistry).
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Value.h"

namespace eng {

class Collider;
class Engine;
class GameObject;
class Log;
class Random;
class Time;
class Transform;
struct KindInfo;

// Which per-frame passes a component kind takes part in (worked out from what it overrides).
enum PassMask : std::uint8_t {
    kPassFixed = 1,
    kPassUpdate = 2,
    kPassLate = 4,
    kPassGui = 8,
};

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnDestroy() {}

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;
    Time& time() const;
    Log& log() const;
    Random& random() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // The registered kind name, or the type's own name for unregistered kinds.
    std::string kindName() const;
    const KindInfo* kind() const { return kind_; }

    template <class T>
    T* getComponent() const;

    // Timed routines owned by this component (see Routine.h for the clocks).
    RoutineHandle startRoutine(Routine routine);
    // Starts a routine and names it, so `stopRoutine(name)` finds it.
    RoutineHandle startRoutine(std::string name, Routine routine);
    // Starts the routine operation registered under `name` for this kind.
    RoutineHandle startRoutine(std::string_view name);
    void stopRoutine(std::string_view name);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();
    bool isRunning(RoutineHandle handle) const;

    // Delayed calls of a registered operation after N seconds of game time. They run even
    // while the object is inactive, and end only with the component or when cancelled.
    void invoke(std::string_view operation, double delaySeconds);
    void invokeRepeating(std::string_view operation, double delaySeconds, double repeatSeconds);
    void cancelInvoke();
    void cancelInvoke(std::string_view operation);
    bool isInvoking(std::string_view operation) const;
    bool isInvoking() const;

private:
    friend class Engine;
    friend class SceneObjects;
    friend class GameObject;
    friend class ComponentRegistry;

    GameObject* owner_ = nullptr;
    const KindInfo* kind_ = nullptr;
    std::unique_ptr<Component> (*clone_)(const Component&) = nullptr;
    std::uint64_t activationOrder_ = 0;
    std::size_t activeSlot_ = std::numeric_limits<std::size_t>::max();
    std::uint8_t passes_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool active_ = false;  // enabled and on an object active in the hierarchy, OnEnable called
    bool removing_ = false;
};

}  // namespace eng
