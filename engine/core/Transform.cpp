/*
 * Keeps each node's placement as local position, rotation and scale, and works out world values by
 * walking up the parent chain. World setters convert into the parent's space and end in the local
 * setters, which refuse non-finite input, store the value and call noteChange. That raises a
 * process-wide counter and lists the node once in its engine's NodeChanges. Only the changed node
 * is listed, though the nodes below it move too. setParent reads the world placement before
 * relinking, because afterwards the same getters answer through the new parent.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

namespace {
constexpr float kEpsilon = 1e-12f;

glm::quat axisAngle(float degrees, glm::vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }
bool finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool finite(glm::quat q) { return finite(glm::vec3(q.x, q.y, q.z)) && std::isfinite(q.w); }
}  // namespace

glm::quat eulerDegrees(glm::vec3 degrees) {
    // z first, then x, then y: roll, pitch, yaw.
    return glm::normalize(axisAngle(degrees.y, {0, 1, 0}) * axisAngle(degrees.x, {1, 0, 0}) *
                          axisAngle(degrees.z, {0, 0, 1}));
}

glm::vec3 toEulerDegrees(glm::quat q) {
    // Inverse of eulerDegrees: R = Ry * Rx * Rz, worked in double so angles near straight up
    // or down come back exactly.
    const glm::dmat3 m = glm::mat3_cast(glm::dquat(glm::normalize(q)));
    const double sinX = std::clamp(-m[2][1], -1.0, 1.0);
    const double cosX = std::hypot(m[0][1], m[1][1]);
    // cosX is a length and so never negative, which keeps x within -90 to 90 degrees before
    // wrapping. Angles of (100, 0, 0) come back as (80, 180, 180), the same rotation.
    const double x = std::atan2(sinX, cosX);
    double y, z;
    if (cosX > 1e-4) {  // closer to straight up or down, yaw and roll cannot be told apart
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x at 90 degrees only y - z is left in the matrix, so angles (90, 30, 10) come back
        // as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);  // straight up or down: roll folds into yaw
        z = 0.0;
    }
    auto wrap = [](double rad) {
        double deg = std::fmod(rad * 180.0 / 3.14159265358979323846, 360.0);
        return static_cast<float>(deg < 0.0 ? deg + 360.0 : deg);
    };
    return {wrap(x), wrap(y), wrap(z)};
}

glm::quat lookRotation(glm::vec3 direction, glm::vec3 up) {
    const float len = glm::length(direction);
    if (len < kEpsilon) return {1, 0, 0, 0};
    const glm::vec3 f = direction / len;
    glm::vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Looking straight along `up`: any right axis perpendicular to forward will do.
        r = glm::cross(std::abs(f.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1), f);
    }
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

bool Transform::acceptable(bool finite, const char* what) {
    if (finite) return true;
    if (!reportedNonFinite_) {
        reportedNonFinite_ = true;
        log().error("Transform of '" + gameObject().name() + "': refused a " + what +
                    " that is not a finite number (the node keeps its placement)");
    }
    return false;
}

// The counter moves on every call, but the node is listed only once until the list is cleared.
// With no NodeChanges made, noted_ stays false, so a list made later can still pick the node up.
void Transform::noteChange() {
    ++changes_;
    if (noted_) return;
    if (auto* changes = engine().findService<NodeChanges>()) changes->note(*this);
}

// Nodes can outlive the list; a noted_ left true would make noteChange return early and keep them
// out of a later list.
NodeChanges::~NodeChanges() { clear(); }

void NodeChanges::note(Transform& node) {
    node.noted_ = true;
    nodes_.emplace_back(&node);
}

void NodeChanges::clear() {
    for (const Ref<Transform>& node : nodes_) {
        if (Transform* t = node.get()) t->noted_ = false;
    }
    nodes_.clear();
}

void Transform::setLocalPosition(glm::vec3 p) {
    if (!acceptable(finite(p), "position")) return;
    localPosition_ = p;
    noteChange();
}

void Transform::setLocalRotation(glm::quat q) {
    if (!acceptable(finite(q), "rotation")) return;
    const float length = glm::length(q);
    // The length can overflow to infinity even when each component is finite, as with 1e30 squared
    // in float, so it is tested again here and falls back to the identity.
    localRotation_ = length > 1e-12f && std::isfinite(length) ? q / length : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    noteChange();
}

void Transform::setLocalScale(glm::vec3 s) {
    if (!acceptable(finite(s), "scale")) return;
    localScale_ = s;
    noteChange();
}

// Parent, children and noted_ stay at their defaults: the copy is in no children_ list and no
// NodeChanges list, and a copied noted_ would stop its own changes from being listed.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

glm::vec3 Transform::localEulerAngles() const { return toEulerDegrees(localRotation_); }
void Transform::setLocalEulerAngles(glm::vec3 degrees) { setLocalRotation(eulerDegrees(degrees)); }

glm::mat4 Transform::localToWorld() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    return parent_ ? parent_->localToWorld() * local : local;
}

glm::mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

glm::vec3 Transform::position() const { return parent_ ? parent_->transformPoint(localPosition_) : localPosition_; }

glm::quat Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

// Multiplies axis by axis and ignores rotation, so it is approximate where a turned node sits
// under an uneven scale: below a parent scaled (2, 1, 1), a child turned 90 degrees about z still
// reads 2 on x.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::setPosition(glm::vec3 world) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world);
}

void Transform::setRotation(glm::quat world) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

glm::vec3 Transform::eulerAngles() const { return toEulerDegrees(rotation()); }
void Transform::setEulerAngles(glm::vec3 degrees) { setRotation(eulerDegrees(degrees)); }
void Transform::setForward(glm::vec3 direction) { setRotation(lookRotation(direction)); }

glm::vec3 Transform::transformPoint(glm::vec3 local) const {
    const glm::vec3 p = localRotation_ * (localScale_ * local) + localPosition_;
    return parent_ ? parent_->transformPoint(p) : p;
}

// Undoes transformPoint from the root down: the ancestors first, then this node's offset, rotation
// and scale. An unrotated root node at x = 10 with scale 2 maps world 14 to 2. An axis with zero
// scale has no inverse and gives 0.
glm::vec3 Transform::inverseTransformPoint(glm::vec3 world) const {
    const glm::vec3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
    const glm::vec3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    auto safeDiv = [](float v, float s) { return std::abs(s) > kEpsilon ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

void Transform::translate(glm::vec3 delta, bool worldSpace) {
    setPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::rotate(glm::vec3 degrees, bool worldSpace) {
    const glm::quat turn = eulerDegrees(degrees);
    // Multiplying on the left turns about the world axes, on the right about the node's own axes.
    if (worldSpace) {
        setRotation(turn * rotation());
    } else {
        setLocalRotation(localRotation_ * turn);
    }
}

void Transform::lookAt(glm::vec3 target, glm::vec3 worldUp) {
    const glm::vec3 dir = target - position();
    if (glm::length(dir) < kEpsilon) return;
    setRotation(lookRotation(dir, worldUp));
}

// A node counts as a child of itself, which lets setParent refuse a node as its own parent with
// the same test.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

void Transform::detachFromParent() {
    if (!parent_) return;
    noteChange();
    ++hierarchyChanges_;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::setParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    if (newParent && newParent->gameObject().isRemoved()) {
        log().error("setParent: '" + newParent->gameObject().name() + "' is being removed; '" + gameObject().name() +
                    "' cannot go under it and its parent stays");
        return;
    }
    if (newParent && newParent->isChildOf(*this)) {
        log().error("setParent: '" + newParent->gameObject().name() + "' is under '" + gameObject().name() +
                    "'; the parent stays");
        return;
    }
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    detachFromParent();
    parent_ = newParent;
    // detachFromParent does nothing for a node without a parent, so the change is counted here as
    // well; a move between two parents counts twice.
    noteChange();
    ++hierarchyChanges_;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        setPosition(worldPos);
        setRotation(worldRot);
        const glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // A parent axis of zero scale cannot be divided out, so the world value becomes the local
        // one: 6 under 2 gives 3, 6 under 0 stays 6.
        auto safeDiv = [](float v, float s) { return std::abs(s) > kEpsilon ? v / s : v; };
        setLocalScale({safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
    }
    engine().refreshHierarchy(gameObject());
}

Transform* Transform::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject().name() == head) {
            if (slash == std::string_view::npos) return c;
            // A failed branch does not end the search: with two children named a, the path a/b
            // goes on to the second when the first has no b.
            if (Transform* found = c->find(path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

}  // namespace eng
