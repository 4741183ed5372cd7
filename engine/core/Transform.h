#pragma once
// The scene node of an object: local position, rotation and scale under its parent.
//
// Every scene object has exactly one, created with it and removed with it. World values are
// computed through the parent chain on request (hierarchies in this game are shallow).
// Axes follow a left-handed, y-up convention: forward is +z, right is +x, up is +y.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/EngineService.h"
#include "engine/core/Object.h"

namespace eng {

class NodeChanges;

class Transform final : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);

    // Local placement (relative to the parent; world when there is none). A position,
    // rotation or scale with a component that is not a finite number is refused: the node keeps
    // its placement and reports the first such refusal (one log line per node), so one bad
    // number cannot spread through every child, collider and query below it.
    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    void setLocalPosition(glm::vec3 p);
    // A rotation of (near) zero length is no rotation: it reads as the identity.
    void setLocalRotation(glm::quat q);
    void setLocalScale(glm::vec3 s);
    // Euler angles in degrees, applied in the order z, x, y (roll, pitch, yaw).
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(glm::vec3 degrees);

    // World placement.
    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void setPosition(glm::vec3 world);
    void setRotation(glm::quat world);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(glm::vec3 degrees);
    glm::mat4 localToWorld() const;
    glm::mat4 worldToLocal() const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    void setForward(glm::vec3 direction);

    glm::vec3 transformPoint(glm::vec3 local) const;
    glm::vec3 inverseTransformPoint(glm::vec3 world) const;
    glm::vec3 transformDirection(glm::vec3 local) const { return rotation() * local; }
    glm::vec3 inverseTransformDirection(glm::vec3 world) const { return glm::inverse(rotation()) * world; }

    void translate(glm::vec3 delta, bool worldSpace = false);
    // Rotates by Euler degrees, about the local axes or the world axes.
    void rotate(glm::vec3 degrees, bool worldSpace = false);
    // Turns forward toward `target`; up stays as close to `worldUp` as the turn allows.
    void lookAt(glm::vec3 target, glm::vec3 worldUp = glm::vec3(0, 1, 0));

    // Hierarchy. `setParent` keeps the world placement unless told otherwise; a parent that
    // would make a cycle is refused (logged) and nothing changes.
    Transform* parent() const { return parent_; }
    void setParent(Transform* parent, bool keepWorld = true);
    std::size_t childCount() const { return children_.size(); }
    Transform* child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    const std::vector<Transform*>& children() const { return children_; }
    Transform* find(std::string_view path) const;  // "a/b/c" under this node
    Transform* root();
    bool isChildOf(const Transform& ancestor) const;
    int siblingIndex() const;

    // Counts every change of any node's placement or parent, and of any object's layer, in the
    // process, so a layer that caches world placements (physics) can tell cheaply whether
    // anything moved since it looked.
    static std::uint64_t changeCount() { return changes_; }
    // Counts every change of any node's parent in the process (a subset of changeCount), so a
    // layer that caches what lies above a node (the body a collider belongs to) can tell
    // whether the hierarchy changed.
    static std::uint64_t hierarchyChangeCount() { return hierarchyChanges_; }

    // Whether this node is in its engine's NodeChanges list, waiting to be taken.
    bool changeNoted() const { return noted_; }

private:
    friend class GameObject;
    friend class Engine;
    friend class SceneObjects;
    friend class NodeChanges;
    void detachFromParent();
    bool acceptable(bool finite, const char* what);
    // Counts the change and notes the node in its engine's NodeChanges, if there is one.
    void noteChange();

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    bool reportedNonFinite_ = false;
    bool noted_ = false;  // in NodeChanges until it is taken
    static inline std::uint64_t changes_ = 0;
    static inline std::uint64_t hierarchyChanges_ = 0;
};

// The scene nodes of one engine whose local placement, parent or object layer changed since
// the list was last taken, each listed once: a layer that caches world placements (physics)
// makes it with `engine.service<NodeChanges>()` and then looks only under these nodes, not at
// every node it knows. Without one, nodes note nothing. Removed nodes read empty in the list.
class NodeChanges final : public EngineService {
public:
    explicit NodeChanges(Engine& /*engine*/) {}
    ~NodeChanges() override;
    NodeChanges(const NodeChanges&) = delete;
    NodeChanges& operator=(const NodeChanges&) = delete;

    // The nodes noted since the last clear, in the order they first changed. While they are
    // listed, each reads `changeNoted()`, so a reader can tell that a parent was noted too.
    const std::vector<Ref<Transform>>& nodes() const { return nodes_; }
    bool empty() const { return nodes_.empty(); }
    // Empties the list; the nodes note their next change again.
    void clear();

private:
    friend class Transform;
    void note(Transform& node);
    std::vector<Ref<Transform>> nodes_;
};

// Rotation whose forward axis points along `direction` (any length but zero).
glm::quat lookRotation(glm::vec3 direction, glm::vec3 up = glm::vec3(0, 1, 0));
glm::quat eulerDegrees(glm::vec3 degrees);
glm::vec3 toEulerDegrees(glm::quat rotation);

}  // namespace eng
