#pragma once
// A scene object: a name, a tag, a layer, an active flag, a scene node and components.
//
// Objects are owned by the engine; code holds `GameObject&` for the moment and `Ref<GameObject>`
// across frames. `setActive(false)` deactivates the object and everything under it:
// components get OnDisable and their timed routines stop.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"

namespace eng {

struct KindInfo;

namespace detail {
// The kind registered for a component type, or null (ComponentRegistry; looked up out of line so
// that this header does not pull in the registry and the JSON library behind it).
const KindInfo* registeredKind(const std::type_info& type);
// Which passes a kind takes part in: a pass is skipped unless the kind overrides its handler.
// (Handlers must be public in the component class for this check to see them.)
template <class T>
constexpr std::uint8_t passesOf() {
    std::uint8_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= kPassFixed;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kPassUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kPassLate;
    if constexpr (!std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>) mask |= kPassGui;
    return mask;
}
template <class T>
std::unique_ptr<Component> cloneAs(const Component& original) {
    return std::make_unique<T>(static_cast<const T&>(original));
}
}  // namespace detail

class GameObject final : public Object {
public:
    GameObject(Engine& engine, std::string name, bool inWorld);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // Every object has a tag; "Untagged" until set.
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    // Layers are 0..31; other values are refused (logged) and the layer stays.
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    Transform& transform() const { return *transform_; }
    Engine& engine() const { return *engine_; }
    // Templates are prepared objects outside the running scene: they never run, they are copied.
    bool isTemplate() const { return !inWorld_; }
    bool isRemoved() const { return removed_; }
    bool isScheduledForRemoval() const { return removalScheduled_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        std::unique_ptr<Component> (*clone)(const Component&) = nullptr;
        if constexpr (std::is_copy_constructible_v<T>) clone = &detail::cloneAs<T>;
        attach(std::move(component), detail::passesOf<T>(), clone, detail::registeredKind(typeid(T)));
        return ref;
    }
    // Adds a component of a registered kind by its name; nullptr (logged) when unknown.
    Component* addComponent(std::string_view kindName);

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (c->removing_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->removing_) out.push_back(t);
        }
        return out;
    }
    // Searches this object, then its children depth first; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (Transform* child : transform_->children()) {
            if (auto* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    // Searches this object, then its parents.
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->parent()) {
            if (auto* found = t->gameObject().getComponent<T>()) return found;
        }
        return nullptr;
    }
    Component* getComponent(std::string_view kindName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the operation `name` on every component of this object that registers one. An
    // operation with no parameter accepts any message; one with a parameter needs an argument
    // that converts to it. Returns how many components received it.
    int sendMessage(std::string_view operation, const Value& argument = {});
    // The same on this object and then on each of its parents.
    int sendMessageUpwards(std::string_view operation, const Value& argument = {});

    // Counts every component attached to any object in the process, so a pass that keeps what
    // it learnt about a subtree's components (the screen layout) can tell whether any came.
    static std::uint64_t attachCount() { return attached_; }

private:
    static inline std::uint64_t attached_ = 0;
    friend class Engine;
    friend class SceneObjects;
    friend class Transform;
    void attach(std::unique_ptr<Component> component, std::uint8_t passes,
                std::unique_ptr<Component> (*clone)(const Component&), const KindInfo* kind);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : getComponents<T>()) out.push_back(t);
        for (Transform* child : transform_->children()) child->gameObject().collectInChildren<T>(out, includeInactive);
    }

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool inWorld_;
    bool keepAcrossLoads_ = false;
    bool sceneOwned_ = false;  // a template built with a scene's content
    bool removalScheduled_ = false;
    bool removed_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

// "Parent/Child/Object": the object's path from its scene root, as content and dumps name it.
std::string objectPath(const GameObject& object);

}  // namespace eng
