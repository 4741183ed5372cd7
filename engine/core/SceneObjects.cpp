#include "engine/core/SceneObjects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ActivationBatch.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {

namespace {
// How many rounds a removal may cause further removals (or creations, in a scene unload)
// before the rest is left for later: far above any real chain, low enough to stop a loop.
constexpr int kMaxRemovalPasses = 16;
constexpr double kTimeSlack = detail::kTimeSlack;
}  // namespace

SceneObjects::SceneObjects(Engine& engine, Log& log, const Time& time, RoutineScheduler& routines, DelayedCalls& calls,
                           ActivationBatch& batch)
    : engine_(engine), log_(log), time_(time), routines_(routines), calls_(calls), batch_(batch) {}

GameObject& SceneObjects::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(engine_, std::move(name), true));
    GameObject& o = *objects_.back();
    if (parent && parent->removed_) {
        goesWithRemovedParent(o, *parent, "createObject");
        return o;
    }
    if (parent) o.transform().setParent(&parent->transform(), false);
    return o;
}

// An object made under a parent that is being removed (in an OnDestroy, say) goes with it:
// it is removed at once, never runs, and its handles read empty.
void SceneObjects::goesWithRemovedParent(GameObject& object, const GameObject& parent, const char* what) {
    log_.error(std::string(what) + ": '" + parent.name() + "' is being removed; the new object '" + object.name() +
               "' goes with it");
    removeObjectNow(object);
}

GameObject& SceneObjects::createTemplate(std::string name) {
    templates_.push_back(std::make_unique<GameObject>(engine_, std::move(name), false));
    templates_.back()->sceneOwned_ = buildingScene_;
    return *templates_.back();
}

GameObject* SceneObjects::findTemplate(std::string_view name) const {
    for (const auto& t : templates_) {
        if (!t->removed_ && !t->transform().parent() && t->name() == name) return t.get();
    }
    return nullptr;
}

GameObject& SceneObjects::cloneInto(const GameObject& original, GameObject* parent, RemapTable& table,
                                    std::vector<Component*>& made) {
    objects_.push_back(std::make_unique<GameObject>(engine_, original.name(), true));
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
        copy.attach(std::move(cc), c->passes_, c->clone_, c->kind_);
        table[c.get()] = raw;
        made.push_back(raw);
    }
    for (const Transform* child : from.children()) cloneInto(child->gameObject(), &copy, table, made);
    return copy;
}

GameObject& SceneObjects::instantiate(const GameObject& original, GameObject* parent) {
    batch_.open();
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
    if (parent && parent->removed_) {
        goesWithRemovedParent(copy, *parent, "instantiate");
    } else if (parent) {
        // Under a parent the copy keeps the original's local placement, relative to the parent.
        copy.transform().setParent(&parent->transform(), false);
        copy.transform().setLocalPosition(original.transform().localPosition());
        copy.transform().setLocalRotation(original.transform().localRotation());
    }
    endBatch();
    return copy;
}

GameObject& SceneObjects::instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation,
                                      GameObject* parent) {
    batch_.open();
    GameObject& copy = instantiate(original, parent);
    copy.transform().setPosition(position);
    copy.transform().setRotation(rotation);
    endBatch();
    return copy;
}

void SceneObjects::destroy(GameObject& object, double delaySeconds) {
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
bool SceneObjects::refusedAsSceneNode(const Component& component) {
    if (&component != component.owner_->transform_) return false;
    log_.error("destroy: the scene node of '" + component.owner_->name() + "' goes only with its object");
    return true;
}

void SceneObjects::destroy(Component& component, double delaySeconds) {
    if (refusedAsSceneNode(component)) return;
    if (delaySeconds > 0.0) {
        timedRemovals_.push_back({Ref<Object>(&component), time_.time_ + delaySeconds});
        return;
    }
    removeComponentsAtFrameEnd_.emplace_back(&component);
}

void SceneObjects::destroyImmediate(GameObject& object) {
    if (!object.removed_) removeObjectNow(object);
}

void SceneObjects::destroyImmediate(Component& component) {
    if (refusedAsSceneNode(component)) return;
    if (!component.removing_) removeComponentNow(component);
}

void SceneObjects::keepAcrossLoads(GameObject& object) {
    if (object.transform().parent()) {
        log_.error("keepAcrossLoads: '" + object.name() + "' is not a root object; its root is kept instead");
    }
    object.transform().root()->gameObject().keepAcrossLoads_ = true;
}

// Runs OnDisable and OnDestroy, stops its routines and delayed calls, clears its handles.
void SceneObjects::retireComponent(Component& c) {
    c.removing_ = true;
    if (c.active_) {
        c.active_ = false;
        removeActive(c);
        c.OnDisable();
    }
    routines_.stopAll(c);
    calls_.cancel(c);
    if (c.awake_) c.OnDestroy();
    c.clearHandles();
}

void SceneObjects::removeObjectNow(GameObject& object) {
    if (object.removed_) return;
    object.removed_ = true;
    objectsRemoved_ = true;
    // Children go first, so a parent's OnDestroy still sees a consistent (empty) subtree.
    removeChildrenNow(object);
    // A component's OnDisable or OnDestroy may add components (they are retired in this walk)
    // or remove them, which on an object being removed only marks them: the list only grows,
    // so a walk by index sees every component once.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!c.removing_) retireComponent(c);
    }
    removeChildrenNow(object);  // none can be added under a removed object; this is a guard
    object.transform().detachFromParent();
    object.clearHandles();
}

void SceneObjects::removeChildrenNow(GameObject& object) {
    std::vector<Ref<GameObject>> children;
    for (Transform* t : object.transform().children()) children.emplace_back(&t->gameObject());
    for (auto& child : children) {
        if (child) removeObjectNow(*child);
    }
}

void SceneObjects::removeComponentNow(Component& component) {
    retireComponent(component);
    if (component.owner_->removed_) return;  // its object is going: the whole list goes with it
    auto& list = component.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
    if (it != list.end()) {
        retiredComponents_.push_back(std::move(*it));
        list.erase(it);
    }
}

std::vector<GameObject*> SceneObjects::objects() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (!o->removed_) out.push_back(o.get());
    }
    return out;
}

std::size_t SceneObjects::objectCount() const {
    return static_cast<std::size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o->removed_; }));
}

GameObject* SceneObjects::find(std::string_view name) const {
    for (const auto& o : objects_) {
        if (!o->removed_ && o->name() == name && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

GameObject* SceneObjects::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (!o->removed_ && o->tag() == tag && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> SceneObjects::findObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (!o->removed_ && o->tag() == tag && o->activeInHierarchy()) out.push_back(o.get());
    }
    return out;
}

// ---------------------------------------------------------------- activation

void SceneObjects::componentAttached(Component& c) {
    if (batch_.isOpen()) {
        batch_.wait(c);
        return;
    }
    refreshComponent(c);
}

void SceneObjects::endBatch() {
    for (auto& ref : batch_.close()) {
        if (Component* c = ref.get()) refreshComponent(*c);
    }
}

void SceneObjects::refreshComponent(Component& c) {
    if (c.removing_ || !c.owner_->inWorld_ || &c == c.owner_->transform_) return;
    if (batch_.isOpen() && !c.awake_) {
        batch_.wait(c);  // wakes when the batch closes (twice is harmless)
        return;
    }
    const bool objectActive = c.owner_->activeInHierarchy();
    if (objectActive && !c.awake_) {
        c.awake_ = true;
        Ref<Component> self(&c);
        c.Awake();
        if (!self) return;
    }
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
    if (!c.removing_ && !c.owner_->activeInHierarchy()) routines_.stopAll(c);
}

void SceneObjects::refreshHierarchy(GameObject& root) {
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

void SceneObjects::addActive(Component& c) {
    c.activationOrder_ = ++activationCounter_;
    if (c.passes_ == 0) return;  // no frame handlers: nothing for the passes to call
    c.activeSlot_ = active_.size();
    active_.push_back({&c, c.passes_});
}

void SceneObjects::removeActive(Component& c) {
    if (c.activeSlot_ < active_.size() && active_[c.activeSlot_].component == &c) {
        active_[c.activeSlot_].component = nullptr;
        ++activeHoles_;
    }
    c.activeSlot_ = static_cast<std::size_t>(-1);
}

void SceneObjects::compactActive() {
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
void SceneObjects::runPendingStarts() {
    // Start may create further components; those start in this same call.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i].get();
        if (!c || c->started_ || !c->active_) continue;
        c->started_ = true;
        c->Start();
    }
    pendingStarts_.clear();
}

void SceneObjects::runPass(std::uint8_t pass) {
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

void SceneObjects::runRemovals() {
    for (int pass = 0; !removeComponentsAtFrameEnd_.empty() || !removeAtFrameEnd_.empty(); ++pass) {
        if (pass == kMaxRemovalPasses) {
            log_.error("removal: removals still cause removals after " + std::to_string(kMaxRemovalPasses) +
                       " passes; the rest waits for the next frame");
            return;
        }
        std::vector<Ref<Component>> comps;
        comps.swap(removeComponentsAtFrameEnd_);
        for (auto& ref : comps) {
            if (Component* c = ref.get(); c && !c->removing_) removeComponentNow(*c);
        }
        std::vector<Ref<GameObject>> objs;
        objs.swap(removeAtFrameEnd_);
        for (auto& ref : objs) {
            if (GameObject* o = ref.get()) removeObjectNow(*o);
        }
    }
}

void SceneObjects::unloadScene() {
    for (int pass = 0;; ++pass) {
        std::vector<Ref<GameObject>> roots;
        for (const auto& o : objects_) {
            if (!o->removed_ && !o->transform().parent() && !o->keepAcrossLoads_) roots.emplace_back(o.get());
        }
        if (roots.empty()) break;
        if (pass == kMaxRemovalPasses) {
            log_.error("unload scene: objects made while unloading still make objects after " +
                       std::to_string(kMaxRemovalPasses) + " passes; " + std::to_string(roots.size()) +
                       " stay into the next scene");
            break;
        }
        for (auto& r : roots) {
            if (r) removeObjectNow(*r);
        }
    }
    // Templates built with the scene go with it; templates made in code stay.
    for (std::size_t i = 0; i < templates_.size(); ++i) {
        GameObject& t = *templates_[i];
        if (t.sceneOwned_ && !t.removed_ && !t.transform().parent()) removeObjectNow(t);
    }
}

// ---------------------------------------------------------------- routines

void SceneObjects::runTimedRemovals() {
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
                destroy(*o, 0.0);
            } else if (auto* c = dynamic_cast<Component*>(target)) {
                destroy(*c, 0.0);
            }
            timedRemovals_.erase(timedRemovals_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

void SceneObjects::sweep() {
    compactActive();
    if (objectsRemoved_) {
        std::erase_if(objects_, [](const auto& o) { return o->removed_; });
        std::erase_if(templates_, [](const auto& o) { return o->removed_; });
        objectsRemoved_ = false;
    }
    retiredComponents_.clear();
}

void SceneObjects::teardown() {
    // Objects first (their OnDestroy may still use services), by index: an OnDestroy may
    // create objects, which go too.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        if (!o.removed_ && !o.transform().parent()) removeObjectNow(o);
    }
}

void SceneObjects::clear() {
    objects_.clear();
    templates_.clear();
    retiredComponents_.clear();
}

}  // namespace eng
