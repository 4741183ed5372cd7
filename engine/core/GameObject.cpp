/*
 * Implements the non-template part of a scene object: its creation with a built-in transform,
 * component attachment, the active state and message delivery by operation name. Components are
 * owned in one list whose first entry is the transform, and kind data from the component registry
 * supports lookup and messages by name. Activation and newly attached components are passed on to
 * the engine, the latter only for objects in the world. Walks towards the scene root follow
 * transform parents.
 */
#include "engine/core/GameObject.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace eng {

GameObject::GameObject(Engine& engine, std::string name, bool inWorld)
    : engine_(&engine), name_(std::move(name)), inWorld_(inWorld) {
    // The transform is wired by hand rather than through attach(), so it is neither added to the
    // attach count nor announced to the engine.
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->owner_ = this;
    t->kind_ = ComponentRegistry::global().find(typeid(Transform));
    t->clone_ = nullptr;  // copied with the object itself
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        engine_->log().error("setLayer: layer " + std::to_string(layer) + " of '" + name_ +
                             "' is outside 0..31; the layer stays " + std::to_string(layer_));
        return;
    }
    layer_ = layer;
    transform_->noteChange();  // what a ray sees has changed, as after a move
}

bool GameObject::activeInHierarchy() const {
    if (!inWorld_ || removed_) return false;
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        if (!o.activeSelf_ || !o.inWorld_ || o.removed_) return false;  // under a template: not running
    }
    return true;
}

void GameObject::setActive(bool active) {
    // Setting the flag it already has ends here, so the hierarchy is refreshed only on a real
    // change.
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    engine_->refreshHierarchy(*this);
}

void GameObject::attach(std::unique_ptr<Component> component, std::uint8_t passes,
                        std::unique_ptr<Component> (*clone)(const Component&), const KindInfo* kind) {
    Component& c = *component;
    c.owner_ = this;
    c.passes_ = passes;
    c.clone_ = clone;
    c.kind_ = kind;
    components_.push_back(std::move(component));
    ++attached_;
    // Components of templates are stored and counted, but the engine is not told about them.
    if (inWorld_) engine_->componentAttached(c);
}

Component* GameObject::addComponent(std::string_view kindName) {
    const KindInfo* kind = ComponentRegistry::global().find(kindName);
    if (!kind) {
        engine_->log().error("addComponent: no component kind '" + std::string(kindName) + "' (object '" + name_ +
                             "')");
        return nullptr;
    }
    return &kind->create(*this);
}

Component* GameObject::getComponent(std::string_view kindName) const {
    for (const auto& c : components_) {
        if (!c->removing_ && c->kind_ && c->kind_->name == kindName) return c.get();
    }
    return nullptr;
}

int GameObject::sendMessage(std::string_view operation, const Value& argument) {
    int received = 0;
    // Collect first: a receiver may add or remove components of this object.
    std::vector<Ref<Component>> targets;
    for (const auto& c : components_) {
        const OpInfo* op = c->kind_ ? c->kind_->op(operation) : nullptr;
        // An operation that takes a parameter is left out when the message carries no value.
        if (op && op->call && !c->removing_ && (op->arity == 0 || hasValue(argument))) targets.emplace_back(c.get());
    }
    for (auto& ref : targets) {
        // The handle reads empty if an earlier receiver removed this component; a failed call is
        // not counted either.
        if (Component* c = ref.get(); c && engine_->callOperation(*c, operation, argument)) ++received;
    }
    return received;
}

int GameObject::sendMessageUpwards(std::string_view operation, const Value& argument) {
    int received = 0;
    for (Ref<Transform> t(transform_); t; t = t->parent()) received += t->gameObject().sendMessage(operation, argument);
    return received;
}

const KindInfo* detail::registeredKind(const std::type_info& type) { return ComponentRegistry::global().find(type); }

std::string objectPath(const GameObject& object) {
    // Built from the leaf upwards by inserting at the front: "C" becomes "B/C", then "A/B/C".
    std::string path = object.name();
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
        path.insert(0, "/").insert(0, t->gameObject().name());
    }
    return path;
}

}  // namespace eng
