/*
 * Gives the game one object to call and passes nearly all the work on to the parts it owns. The
 * constructor wires those parts together, a tick hands one frame to the loop, and the destructor
 * empties them in a fixed order. Starting a routine, adding a delayed call and calling an
 * operation by name add checks of their own first. A delayed call comes back here when due: the
 * loop hands its owner and name to callOperation. A shared pointer and a list of live engines
 * answer current().
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"

namespace eng {

namespace {
Engine* g_current = nullptr;
// Oldest first, because the constructor appends; the destructor relies on this to find the newest
// engine at the back.
std::vector<Engine*>& liveEngines() {
    static std::vector<Engine*> engines;
    return engines;
}
}  // namespace

// Members are made in the order Engine.h declares them, so the log, time, routines, calls and
// batch exist before objects_ is handed them. The lambda keeps `this`, which stays valid because
// an engine can be neither copied nor moved.
Engine::Engine(std::uint64_t seed)
    : random_(seed),
      objects_(*this, log_, time_, routines_, calls_, batch_),
      scenes_(*this),
      loop_(time_, log_, services_, scenes_, objects_, routines_, calls_,
            [this](Component& owner, const std::string& operation) { callOperation(owner, operation); }),
      frameClock_(std::make_unique<FixedFrameClock>(1.0 / 60.0)),
      wallClock_(std::make_unique<SystemWallClock>()) {
    liveEngines().push_back(this);
    g_current = this;
}

Engine::~Engine() {
    // Tear down in reverse: objects first (their OnDestroy may still use services), then
    // routines, then services.
    objects_.teardown();
    // Delayed calls hold plain pointers to their owners, so they are dropped before
    // objects_.clear(), yet after teardown, whose callbacks may still cancel or query them.
    routines_.clear();
    calls_.clear();
    objects_.clear();
    services_.clear();
    auto& live = liveEngines();
    std::erase(live, this);
    // Only the current engine hands over its place. With A, B and C alive and C current,
    // destroying C makes B current, while destroying A leaves C.
    if (g_current == this) g_current = live.empty() ? nullptr : live.back();
}

Engine* Engine::current() { return g_current; }

// ---------------------------------------------------------------- objects

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    return objects_.createObject(std::move(name), parent);
}
GameObject& Engine::createTemplate(std::string name) { return objects_.createTemplate(std::move(name)); }
GameObject& Engine::instantiate(const GameObject& original, GameObject* parent) {
    return objects_.instantiate(original, parent);
}
GameObject& Engine::instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation,
                                GameObject* parent) {
    return objects_.instantiate(original, position, rotation, parent);
}
void Engine::destroy(GameObject& object, double delaySeconds) { objects_.destroy(object, delaySeconds); }
void Engine::destroy(Component& component, double delaySeconds) { objects_.destroy(component, delaySeconds); }
void Engine::destroyImmediate(GameObject& object) { objects_.destroyImmediate(object); }
void Engine::destroyImmediate(Component& component) { objects_.destroyImmediate(component); }
void Engine::keepAcrossLoads(GameObject& object) { objects_.keepAcrossLoads(object); }

GameObject* Engine::find(std::string_view name) const { return objects_.find(name); }
GameObject* Engine::findWithTag(std::string_view tag) const { return objects_.findWithTag(tag); }
std::vector<GameObject*> Engine::findObjectsWithTag(std::string_view tag) const {
    return objects_.findObjectsWithTag(tag);
}
GameObject* Engine::findTemplate(std::string_view name) const { return objects_.findTemplate(name); }
std::vector<GameObject*> Engine::objects() const { return objects_.objects(); }
std::size_t Engine::objectCount() const { return objects_.objectCount(); }

// ---------------------------------------------------------------- the loop

void Engine::tick() { tick(frameClock_->advance()); }

void Engine::runFrames(int frames, double realSecondsEach) {
    for (int i = 0; i < frames; ++i) tick(realSecondsEach);
}

void Engine::tick(double realSeconds) {
    // With several engines alive, statics that ask for current() during the frame must reach this
    // one, so it is set before the loop runs any callback.
    g_current = this;
    loop_.tick(realSeconds);
}

// ---------------------------------------------------------------- routines

RoutineHandle Engine::startRoutine(Component& owner, std::string name, Routine routine) {
    // An invalid routine gives back an empty handle without a log entry; an inactive or departing
    // owner is logged.
    if (!routine.valid()) return {};
    if (!owner.owner_->activeInHierarchy() || owner.removing_) {
        log_.error("startRoutine: '" + owner.owner_->name() + "' is inactive; the routine " +
                   (name.empty() ? std::string("(unnamed)") : name) + " does not start");
        return {};
    }
    return routines_.start(owner, std::move(name), std::move(routine));
}

void Engine::stopRoutine(RoutineHandle handle) { routines_.stop(handle); }
void Engine::stopRoutines(const Component& owner, std::string_view name) { routines_.stopAll(owner, name); }
bool Engine::isRunning(RoutineHandle handle) const { return routines_.isRunning(handle); }
std::size_t Engine::runningRoutineCount() const { return routines_.runningCount(); }

// ---------------------------------------------------------------- delayed calls

void Engine::addDelayedCall(Component& owner, std::string operation, double delay, double repeat) {
    const OpInfo* op = owner.kind_ ? owner.kind_->op(operation) : nullptr;
    // The name is checked now, while the caller can still be told, rather than when the call falls
    // due. Only operations without parameters pass, since the loop has no argument to hand over.
    if (!op || !op->call || op->arity != 0) {
        log_.error("invoke: " + owner.kindName() + " on '" + owner.owner_->name() +
                   "' has no operation without parameters named '" + operation + "'");
        return;
    }
    // Inactive owners are accepted, unlike in startRoutine, but not one being removed: an entry
    // added then could outlast the component it points to.
    if (owner.removing_) return;
    calls_.add(owner, std::move(operation), delay, repeat);
}

void Engine::cancelDelayedCalls(const Component& owner, std::string_view operation) { calls_.cancel(owner, operation); }

bool Engine::hasDelayedCall(const Component& owner, std::string_view operation) const {
    return calls_.has(owner, operation);
}

// Arity is not tested here: the operation itself returns false when the argument does not fit, so
// a missing name and an unsuitable argument are logged as two different errors.
bool Engine::callOperation(Component& target, std::string_view operation, const Value& argument) {
    const OpInfo* op = target.kind_ ? target.kind_->op(operation) : nullptr;
    if (!op || !op->call) {
        log_.error("call: " + target.kindName() + " on '" + target.owner_->name() + "' has no operation '" +
                   std::string(operation) + "'");
        return false;
    }
    if (!op->call(target, argument)) {
        log_.error("call: " + target.kindName() + "." + std::string(operation) + " on '" + target.owner_->name() +
                   "' cannot take the argument " + describeValue(argument));
        return false;
    }
    return true;
}

}  // namespace eng
