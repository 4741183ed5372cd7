/*
 * Runs the game world: it owns the objects, templates, routines and delayed calls, and moves them
 * forward in tick(). A component comes alive through refreshComponent, which decides on Awake,
 * OnEnable and OnDisable, while pendingStarts_ holds it for Start before its first pass. Removal
 * goes in two stages: callbacks run and the item is marked, then endOfFrame frees the memory.
 * Callbacks can re-enter the engine, so lists are mostly walked by index or from a snapshot of Ref
 * handles, and entries in use by a loop are blanked rather than erased until the frame ends.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace eng {

namespace {
Engine* g_current = nullptr;
std::vector<Engine*>& liveEngines() {
    static std::vector<Engine*> engines;
    return engines;
}
// Waits and delays are compared with a little slack, so a 3 s wait over 180 frames of 1/60 s
// ends on frame 180 rather than 181 when the sum of the frame lengths rounds down.
constexpr double kTimeSlack = 1e-9;
}  // namespace

Engine::Engine(std::uint64_t seed)
    : random_(seed),
      scenes_(*this),
      frameClock_(std::make_unique<FixedFrameClock>(1.0 / 60.0)),
      wallClock_(std::make_unique<SystemWallClock>()) {
    liveEngines().push_back(this);
    g_current = this;
}

Engine::~Engine() {
    // Tear down in reverse: objects first (their OnDestroy may still use services), then
    // routines, then services.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        // Roots are enough, because removeObjectNow takes the subtree with it. The loop rereads
        // the size on each round, so a root object created by an OnDestroy is reached as well.
        if (!o.removed_ && !o.transform().parent()) removeObjectNow(o);
    }
    for (auto& r : routines_) {
        if (r.handle) r.handle.destroy();
    }
    routines_.clear();
    objects_.clear();
    templates_.clear();
    retiredComponents_.clear();
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(typeid(**it));
    services_.clear();
    auto& live = liveEngines();
    std::erase(live, this);
    if (g_current == this) g_current = live.empty() ? nullptr : live.back();
}

Engine* Engine::current() { return g_current; }

// ---------------------------------------------------------------- objects

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), true));
    GameObject& o = *objects_.back();
    if (parent) o.transform().setParent(&parent->transform(), false);
    return o;
}

GameObject& Engine::createTemplate(std::string name) {
    templates_.push_back(std::make_unique<GameObject>(*this, std::move(name), false));
    templates_.back()->sceneOwned_ = buildingScene;
    return *templates_.back();
}

GameObject* Engine::findTemplate(std::string_view name) const {
    for (const auto& t : templates_) {
        if (!t->removed_ && !t->transform().parent() && t->name() == name) return t.get();
    }
    return nullptr;
}

// Copies one object and then its children recursively, adding each original and its copy to table
// and each copied component to made. Handles are not yet redirected here: a field may point at a
// sibling that is copied later, so instantiate does that once the table is complete.
GameObject& Engine::cloneInto(const GameObject& original, GameObject* parent, RemapTable& table,
                              std::vector<Component*>& made) {
    objects_.push_back(std::make_unique<GameObject>(*this, original.name(), true));
    GameObject& copy = *objects_.back();
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.activeSelf_ = original.activeSelf_;
    table[&original] = &copy;
    const Transform& from = original.transform();
    Transform& to = copy.transform();
    // The copy of the top object starts where the original stands in the world; the objects
    // under it keep their places relative to it.
    to.localPosition_ = parent ? from.localPosition_ : from.position();
    to.localRotation_ = parent ? from.localRotation_ : from.rotation();
    to.localScale_ = from.localScale_;
    ++Transform::changes_;
    ++Transform::hierarchyChanges_;
    table[&from] = &to;
    if (parent) {
        to.parent_ = &parent->transform();
        parent->transform().children_.push_back(&to);
    }
    for (const auto& c : original.components_) {
        if (c.get() == original.transform_ || c->removing_) continue;
        if (!c->clone_) {
            log_.error("instantiate: component " + c->kindName() + " of '" + original.name() +
                       "' cannot be copied; the copy goes without it");
            continue;
        }
        std::unique_ptr<Component> cc = c->clone_(*c);
        Component* raw = cc.get();
        // Component's copy constructor leaves out the kind, clone function and pass mask, so they
        // are handed over here.
        copy.attach(std::move(cc), c->passes_, c->clone_, c->kind_);
        table[c.get()] = raw;
        made.push_back(raw);
    }
    for (const Transform* child : from.children()) cloneInto(child->gameObject(), &copy, table, made);
    return copy;
}

GameObject& Engine::instantiate(const GameObject& original, GameObject* parent) {
    // The batch holds back Awake until the copy is finished: without it a component could wake
    // while its handles still point into the original.
    beginBatch();
    RemapTable table;
    std::vector<Component*> made;
    GameObject& copy = cloneInto(original, nullptr, table, made);
    // Handles inside the original that point within it now point within the copy.
    for (Component* c : made) {
        if (!c->kind_) continue;
        for (const FieldInfo& f : c->kind_->fields) {
            if (f.remap) f.remap(*c, table);
        }
    }
    if (parent) {
        // Under a parent the copy keeps the original's local placement, relative to the parent.
        copy.transform().setParent(&parent->transform(), false);
        copy.transform().setLocalPosition(original.transform().localPosition());
        copy.transform().setLocalRotation(original.transform().localRotation());
    }
    endBatch();
    return copy;
}

GameObject& Engine::instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation,
                                GameObject* parent) {
    // With this outer batch open, the inner instantiate only lowers the depth, say from 2 to 1,
    // and wakes nothing, so Awake sees the final position and rotation.
    beginBatch();
    GameObject& copy = instantiate(original, parent);
    copy.transform().setPosition(position);
    copy.transform().setRotation(rotation);
    endBatch();
    return copy;
}

// A delayed removal is queued with its due time, so a 2 s delay asked for at game time 10 falls
// due at 12. Without a delay the object lives on until endOfFrame, and removalScheduled_ keeps it
// from being queued twice.
void Engine::destroy(GameObject& object, double delaySeconds) {
    if (object.removed_) return;
    if (delaySeconds > 0.0) {
        timedRemovals_.push_back({Ref<Object>(&object), time_.time_ + delaySeconds});
        return;
    }
    if (object.removalScheduled_) return;
    object.removalScheduled_ = true;
    removeAtFrameEnd_.emplace_back(&object);
}

// The scene node belongs to its object: it cannot be removed on its own.
bool Engine::refusedAsSceneNode(const Component& component) {
    if (&component != component.owner_->transform_) return false;
    log_.error("destroy: the scene node of '" + component.owner_->name() + "' goes only with its object");
    return true;
}

void Engine::destroy(Component& component, double delaySeconds) {
    if (refusedAsSceneNode(component)) return;
    if (delaySeconds > 0.0) {
        timedRemovals_.push_back({Ref<Object>(&component), time_.time_ + delaySeconds});
        return;
    }
    removeComponentsAtFrameEnd_.emplace_back(&component);
}

void Engine::destroyImmediate(GameObject& object) {
    if (!object.removed_) removeObjectNow(object);
}

void Engine::destroyImmediate(Component& component) {
    if (refusedAsSceneNode(component)) return;
    if (!component.removing_) removeComponentNow(component);
}

void Engine::keepAcrossLoads(GameObject& object) {
    if (object.transform().parent()) {
        log_.error("keepAcrossLoads: '" + object.name() + "' is not a root object; its root is kept instead");
    }
    object.transform().root()->gameObject().keepAcrossLoads_ = true;
}

// Runs OnDisable and OnDestroy, stops its routines and delayed calls, clears its handles.
void Engine::retireComponent(Component& c) {
    // Set first, because the callbacks below can re-enter the engine: refreshComponent ignores a
    // component being removed, and startRoutine and addDelayedCall refuse it.
    c.removing_ = true;
    if (c.active_) {
        c.active_ = false;
        removeActive(c);
        c.OnDisable();
    }
    // Routines and delayed calls keep a plain pointer to their owner, so they must be ended before
    // the component is freed.
    stopRoutines(c, {});
    cancelDelayedCalls(c, {});
    if (c.awake_) c.OnDestroy();
    c.clearHandles();
}

// Marks the object removed, retires its subtree and unhooks it from its parent. The object itself
// stays in its list until endOfFrame sweeps it, so code still running inside it does not lose its
// memory.
void Engine::removeObjectNow(GameObject& object) {
    if (object.removed_) return;
    object.removed_ = true;
    objectsRemoved_ = true;
    // Children go first, so a parent's OnDestroy still sees a consistent (empty) subtree.
    std::vector<Ref<GameObject>> children;
    for (Transform* t : object.transform().children()) children.emplace_back(&t->gameObject());
    for (auto& child : children) {
        if (child) removeObjectNow(*child);
    }
    // A component's OnDisable or OnDestroy may add or remove components: retire from a
    // snapshot, and again until none is left.
    for (bool more = true; more;) {
        more = false;
        std::vector<Ref<Component>> snapshot;
        for (auto& c : object.components_) {
            if (!c->removing_) snapshot.emplace_back(c.get());
        }
        for (auto& ref : snapshot) {
            if (Component* c = ref.get(); c && !c->removing_) {
                retireComponent(*c);
                more = true;
            }
        }
    }
    object.transform().detachFromParent();
    object.clearHandles();
}

// The component may be the one whose method is running, so ownership moves to retiredComponents_
// and the memory is released at the end of the frame.
void Engine::removeComponentNow(Component& component) {
    retireComponent(component);
    if (component.owner_->removed_) return;  // its object is going: the whole list goes with it
    auto& list = component.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
    if (it != list.end()) {
        retiredComponents_.push_back(std::move(*it));
        list.erase(it);
    }
}

std::vector<GameObject*> Engine::objects() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (!o->removed_) out.push_back(o.get());
    }
    return out;
}

std::size_t Engine::objectCount() const {
    return static_cast<std::size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o->removed_; }));
}

GameObject* Engine::find(std::string_view name) const {
    for (const auto& o : objects_) {
        if (!o->removed_ && o->name() == name && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (!o->removed_ && o->tag() == tag && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> Engine::findObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (!o->removed_ && o->tag() == tag && o->activeInHierarchy()) out.push_back(o.get());
    }
    return out;
}

// ---------------------------------------------------------------- activation

void Engine::componentAttached(Component& c) {
    if (batchDepth_ > 0) {
        batched_.emplace_back(&c);
        return;
    }
    refreshComponent(c);
}

void Engine::endBatch() {
    assert(batchDepth_ > 0 && "endBatch without beginBatch");
    if (--batchDepth_ > 0) return;
    // The list is swapped out first, since an Awake may open a batch of its own and add to
    // batched_ while this loop runs.
    std::vector<Ref<Component>> waiting;
    waiting.swap(batched_);
    for (auto& ref : waiting) {
        if (Component* c = ref.get()) refreshComponent(*c);
    }
}

// Brings a component's running state in line with its enabled flag and its object's activity,
// calling whichever of Awake, OnEnable and OnDisable that takes. A second call without a change
// runs no callback, so a component may be queued twice.
void Engine::refreshComponent(Component& c) {
    if (c.removing_ || !c.owner_->inWorld_ || &c == c.owner_->transform_) return;
    if (batchDepth_ > 0 && !c.awake_) {
        batched_.emplace_back(&c);  // wakes when the batch closes (twice is harmless)
        return;
    }
    const bool objectActive = c.owner_->activeInHierarchy();
    if (objectActive && !c.awake_) {
        c.awake_ = true;
        // Awake may remove this very component; the handle then turns empty and the method must
        // stop before touching c again.
        Ref<Component> self(&c);
        c.Awake();
        if (!self) return;
    }
    // Worked out afresh rather than from objectActive, because Awake may have disabled the
    // component or deactivated its object.
    const bool shouldRun = c.enabled_ && !c.removing_ && c.owner_->activeInHierarchy();
    if (shouldRun && !c.active_) {
        c.active_ = true;
        addActive(c);
        if (!c.started_) pendingStarts_.emplace_back(&c);
        c.OnEnable();
    } else if (!shouldRun && c.active_) {
        c.active_ = false;
        removeActive(c);
        c.OnDisable();
    }
    // Disabling a component leaves its routines running; what stops them here is its object being
    // inactive in the hierarchy.
    if (!c.removing_ && !c.owner_->activeInHierarchy()) stopRoutines(c, {});
}

// Refreshes the object's own components before its children, from snapshots, because a callback
// may add, remove or move either. If one removes the object itself, guard is empty and the walk
// ends.
void Engine::refreshHierarchy(GameObject& root) {
    Ref<GameObject> guard(&root);
    std::vector<Ref<Component>> comps;
    for (auto& c : root.components_) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        if (Component* c = ref.get()) refreshComponent(*c);
    }
    if (!guard) return;
    std::vector<Ref<GameObject>> children;
    for (Transform* t : root.transform().children()) children.emplace_back(&t->gameObject());
    for (auto& child : children) {
        if (child) refreshHierarchy(*child);
    }
}

void Engine::addActive(Component& c) {
    c.activationOrder_ = ++activationCounter_;
    if (c.passes_ == 0) return;  // no frame handlers: nothing for the passes to call
    c.activeSlot_ = active_.size();
    active_.push_back({&c, c.passes_});
}

// Leaves a hole instead of erasing, so indices in a pass under way stay valid. The slot check
// makes the call harmless for a component without frame handlers, which was given no slot.
void Engine::removeActive(Component& c) {
    if (c.activeSlot_ < active_.size() && active_[c.activeSlot_].component == &c) {
        active_[c.activeSlot_].component = nullptr;
        ++activeHoles_;
    }
    c.activeSlot_ = static_cast<std::size_t>(-1);
}

// Closes the holes while keeping the order of activation, and rewrites each component's slot: from
// [A, empty, C], C goes from slot 2 to slot 1. Called from endOfFrame, after the frame's passes
// have finished with the list.
void Engine::compactActive() {
    if (activeHoles_ == 0) return;
    std::size_t w = 0;
    for (std::size_t r = 0; r < active_.size(); ++r) {
        if (!active_[r].component) continue;
        active_[r].component->activeSlot_ = w;
        active_[w++] = active_[r];
    }
    active_.resize(w);
    activeHoles_ = 0;
}

// ---------------------------------------------------------------- the loop

// By index: a hook may make a new service on first use, which joins the list.
void Engine::forEachService(void (EngineService::*hook)()) {
    for (std::size_t i = 0; i < serviceOrder_.size(); ++i) (serviceOrder_[i]->*hook)();
}

void Engine::tick() { tick(frameClock_->advance()); }

void Engine::runFrames(int frames, double realSecondsEach) {
    for (int i = 0; i < frames; ++i) tick(realSecondsEach);
}

void Engine::tick(double realSeconds) {
    g_current = this;
    if (!std::isfinite(realSeconds) || realSeconds < 0.0) {
        log_.error("tick: frame length " + std::to_string(realSeconds) + " is not a time; 0 is used");
        realSeconds = 0.0;
    }
    ++time_.frameCount_;
    // Real time advances by the whole frame; only game time is capped after a stall.
    time_.unscaledDeltaTime_ = static_cast<float>(realSeconds);
    time_.unscaledTime_ += realSeconds;
    // With maxDelta_ at 0.25 and timeScale_ at 0.5, for example, a 2 s stall adds 2 s of real time
    // but only 0.125 s of game time.
    const double scaled = std::min(realSeconds, time_.maxDelta_) * static_cast<double>(time_.timeScale_);
    time_.deltaTime_ = static_cast<float>(scaled);
    time_.time_ += scaled;
    time_.fixedOwed_ += scaled;

    forEachService(&EngineService::frameStart);
    scenes_.applyAtFrameStart();
    runPendingStarts();
    runFixedSteps();
    runPendingStarts();
    runPass(kPassUpdate);
    forEachService(&EngineService::afterUpdate);
    // Routines and delayed calls run between Update and LateUpdate, so LateUpdate sees what they
    // changed in this frame.
    runRoutines();
    runDelayedCalls();
    runPass(kPassLate);
    forEachService(&EngineService::afterLateUpdate);
    runPass(kPassGui);
    endOfFrame();
}

void Engine::runPendingStarts() {
    // Start may create further components; those start in this same call.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i].get();
        // A component disabled again before its turn is dropped from the list here; started_ stays
        // false, so refreshComponent queues it anew when it next becomes active.
        if (!c || c->started_ || !c->active_) continue;
        c->started_ = true;
        c->Start();
    }
    pendingStarts_.clear();
}

void Engine::runPass(std::uint8_t pass) {
    // The count is fixed at the start, so a component activated during the pass first runs in a
    // later one. Each entry is copied, since a handler that activates something may make active_
    // reallocate.
    const std::size_t n = active_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const ActiveEntry e = active_[i];
        if (!e.component || !(e.passes & pass) || !e.component->started_) continue;
        switch (pass) {
            case kPassFixed: e.component->FixedUpdate(); break;
            case kPassUpdate: e.component->Update(); break;
            case kPassLate: e.component->LateUpdate(); break;
            default: e.component->OnGUI(); break;
        }
    }
}

// Spends the owed game time in whole steps and carries the rest to the next frame: with a step of
// 0.02 and 0.05 owed, two steps run and 0.01 remains.
void Engine::runFixedSteps() {
    int steps = 0;
    while (time_.fixedOwed_ + kTimeSlack >= static_cast<double>(time_.fixedDeltaTime_)) {
        if (steps == time_.maxFixedSteps_) {
            // The rest of the debt is dropped: physics falls behind rather than stalling.
            time_.fixedOwed_ = 0.0;
            break;
        }
        const double step = time_.fixedDeltaTime_;
        time_.fixedOwed_ -= step;
        time_.fixedTime_ += step;
        time_.inFixedStep_ = true;
        runPass(kPassFixed);
        forEachService(&EngineService::fixedStep);
        time_.inFixedStep_ = false;
        ++steps;
        runPendingStarts();
    }
    // The slack lets a step run on a debt a hair too small, which leaves a tiny negative amount;
    // that is cleared here.
    if (time_.fixedOwed_ < 0.0) time_.fixedOwed_ = 0.0;
}

// Order matters here: due timed removals first join the ordinary queues, then the queues run, then
// scenes_ gets its turn, and only afterwards is memory swept, so what was removed on the way is
// freed in the same frame.
void Engine::endOfFrame() {
    // Timed removals that are due join this frame's removals.
    for (std::size_t i = 0; i < timedRemovals_.size();) {
        TimedRemoval& t = timedRemovals_[i];
        Object* target = t.target.get();
        if (!target) {
            timedRemovals_.erase(timedRemovals_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (t.due <= time_.time_ + kTimeSlack) {
            if (auto* o = dynamic_cast<GameObject*>(target)) {
                destroy(*o);
            } else if (auto* c = dynamic_cast<Component*>(target)) {
                destroy(*c);
            }
            timedRemovals_.erase(timedRemovals_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
    std::vector<Ref<Component>> comps;
    // Swapped out before the loop: a component removal requested from within these callbacks lands
    // in the fresh list and waits for the next frame, whereas an object removal still makes the
    // queue below.
    comps.swap(removeComponentsAtFrameEnd_);
    for (auto& ref : comps) {
        if (Component* c = ref.get(); c && !c->removing_) removeComponentNow(*c);
    }
    std::vector<Ref<GameObject>> objs;
    objs.swap(removeAtFrameEnd_);
    for (auto& ref : objs) {
        if (GameObject* o = ref.get()) removeObjectNow(*o);
    }
    scenes_.applyAtFrameEnd();
    compactActive();
    if (objectsRemoved_) {
        std::erase_if(objects_, [](const auto& o) { return o->removed_; });
        std::erase_if(templates_, [](const auto& o) { return o->removed_; });
        objectsRemoved_ = false;
    }
    retiredComponents_.clear();
    if (finishedRoutines_ > 0) {
        std::erase_if(routines_, [](const RoutineEntry& r) { return !r.handle; });
        finishedRoutines_ = 0;
    }
    if (cancelledCalls_ > 0) {
        std::erase_if(calls_, [](const DelayedCall& d) { return d.cancelled; });
        cancelledCalls_ = 0;
    }
    forEachService(&EngineService::endOfFrame);
}

void Engine::unloadScene() {
    std::vector<Ref<GameObject>> roots;
    for (const auto& o : objects_) {
        if (!o->removed_ && !o->transform().parent() && !o->keepAcrossLoads_) roots.emplace_back(o.get());
    }
    for (auto& r : roots) {
        if (r) removeObjectNow(*r);
    }
    // Templates built with the scene go with it; templates made in code stay.
    for (std::size_t i = 0; i < templates_.size(); ++i) {
        GameObject& t = *templates_[i];
        if (t.sceneOwned_ && !t.removed_ && !t.transform().parent()) removeObjectNow(t);
    }
}

// ---------------------------------------------------------------- routines

RoutineHandle Engine::startRoutine(Component& owner, std::string name, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner.owner_->activeInHierarchy() || owner.removing_) {
        log_.error("startRoutine: '" + owner.owner_->name() + "' is inactive; the routine " +
                   (name.empty() ? std::string("(unnamed)") : name) + " does not start");
        return {};
    }
    RoutineEntry entry;
    entry.id = nextRoutineId_++;
    entry.owner = &owner;
    entry.name = std::move(name);
    entry.handle = routine.release();
    const RoutineHandle handle{entry.id};
    routines_.push_back(std::move(entry));
    // Runs the routine at once up to its first wait, so it may already have finished when the
    // handle is returned.
    resume(routines_.size() - 1);
    return handle;
}

void Engine::resume(std::size_t index) {
    routines_[index].running = true;
    // Marks the routine as having run this frame, so one started during Update is not resumed
    // again by runRoutines in the same tick.
    routines_[index].lastFrame = time_.frameCount_;
    routines_[index].handle.resume();
    // The routine may have started others: the list may have moved, so look it up again.
    RoutineEntry& r = routines_[index];
    r.running = false;
    // A stop asked for while the routine ran is carried out now, as a coroutine frame can only be
    // destroyed while suspended.
    if (r.stopped || r.handle.done()) {
        endRoutine(r);
        return;
    }
    schedule(r);
}

// Empties the entry but leaves it in routines_, so indices held by the loops stay valid until
// endOfFrame removes it.
void Engine::endRoutine(RoutineEntry& r) {
    // Take the frame out of the list before destroying it: the destructors of its locals
    // may start routines, and the list may move.
    Routine::Handle h = std::exchange(r.handle, {});
    ++finishedRoutines_;
    h.destroy();
}

// Turns the wait the routine has just asked for into a wake-up point: a 3 s game-time wait begun
// at time 10 wakes at 13, and a wait on neither clock begun in frame 41 wakes in frame 42.
void Engine::schedule(RoutineEntry& r) {
    auto& p = r.handle.promise();
    r.clock = p.clock;
    switch (p.clock) {
        case WaitClock::GameTime: r.wakeAt = time_.time_ + p.seconds; break;
        case WaitClock::RealTime: r.wakeAt = time_.unscaledTime_ + p.seconds; break;
        default: r.wakeFrame = time_.frameCount_ + 1; break;
    }
}

// Routines started during this loop lie beyond n; they have already run up to their first wait and
// are looked at again next frame.
void Engine::runRoutines() {
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const RoutineEntry& r = routines_[i];
        if (!r.handle || r.stopped || r.lastFrame == time_.frameCount_) continue;
        bool due = false;
        switch (r.clock) {
            case WaitClock::GameTime: due = time_.time_ + kTimeSlack >= r.wakeAt; break;
            case WaitClock::RealTime: due = time_.unscaledTime_ + kTimeSlack >= r.wakeAt; break;
            default: due = time_.frameCount_ >= r.wakeFrame; break;
        }
        if (due) resume(i);
    }
}

// By index throughout: a routine's locals are destroyed with it and may start routines.
void Engine::stopRoutine(RoutineHandle handle) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& r = routines_[i];
        if (r.id != handle.id || !r.handle) continue;
        if (r.running) {
            r.stopped = true;  // ends when it next suspends
        } else {
            endRoutine(r);
        }
    }
}

// An empty name matches every routine of the owner, which is how stopAllRoutines and
// retireComponent use it.
void Engine::stopRoutines(const Component& owner, std::string_view name) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& r = routines_[i];
        if (r.owner != &owner || !r.handle || (!name.empty() && r.name != name)) continue;
        if (r.running) {
            r.stopped = true;
        } else {
            endRoutine(r);
        }
    }
}

bool Engine::isRunning(RoutineHandle handle) const {
    for (const auto& r : routines_) {
        if (r.id == handle.id) return r.handle && !r.stopped;
    }
    return false;
}

std::size_t Engine::runningRoutineCount() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(),
                                                  [](const RoutineEntry& r) { return r.handle && !r.stopped; }));
}

// ---------------------------------------------------------------- delayed calls

void Engine::addDelayedCall(Component& owner, std::string operation, double delay, double repeat) {
    const OpInfo* op = owner.kind_ ? owner.kind_->op(operation) : nullptr;
    // Checked when the call is queued, so a wrong name is reported at once. Operations with a
    // parameter are refused, because runDelayedCalls passes none, and routine operations have no
    // call set.
    if (!op || !op->call || op->arity != 0) {
        log_.error("invoke: " + owner.kindName() + " on '" + owner.owner_->name() +
                   "' has no operation without parameters named '" + operation + "'");
        return;
    }
    if (owner.removing_) return;
    calls_.push_back({&owner, std::move(operation), time_.time_ + std::max(0.0, delay), std::max(0.0, repeat), false});
}

// Only marks the entries, since an operation may cancel calls while runDelayedCalls is walking the
// list; endOfFrame erases them. An empty name takes every call of the owner.
void Engine::cancelDelayedCalls(const Component& owner, std::string_view operation) {
    for (auto& d : calls_) {
        if (!d.cancelled && d.owner == &owner && (operation.empty() || d.operation == operation)) {
            d.cancelled = true;
            ++cancelledCalls_;
        }
    }
}

bool Engine::hasDelayedCall(const Component& owner, std::string_view operation) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& d) {
        return !d.cancelled && d.owner == &owner && (operation.empty() || d.operation == operation);
    });
}

void Engine::runDelayedCalls() {
    const std::size_t n = calls_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (calls_[i].cancelled || calls_[i].due > time_.time_ + kTimeSlack) continue;
        Component* owner = calls_[i].owner;
        const std::string operation = calls_[i].operation;
        // Take a repeat of 0.5 and a call due at 10. At time 10.2 the next is due at 10.5, so the
        // rhythm holds; at time 12 the missed calls are dropped and the next is due just after 12.
        // Twice the slack keeps it from being due again while game time stands still.
        if (calls_[i].repeat > 0.0) {
            // A repeating call runs at most once per frame, whatever its rate.
            calls_[i].due = std::max(calls_[i].due + calls_[i].repeat, time_.time_ + kTimeSlack * 2);
        } else {
            // Marked before the call, so that the operation no longer counts as pending while it
            // runs and can queue itself again.
            calls_[i].cancelled = true;
            ++cancelledCalls_;
        }
        callOperation(*owner, operation);  // may add calls: index access only from here on
    }
}

// Returns false, with the reason in the log, when the operation is unknown, is a routine, or
// cannot take the argument. The value is converted by the wrapper that KindBuilder::op stored in
// call.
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
