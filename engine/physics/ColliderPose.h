#pragma once
// A scene node's placement in the world, worked out in one walk up its parents: what a collider
// needs to build its world shape.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

namespace eng {

class Transform;

struct ColliderPose {
    glm::mat3 linear{1.0f};    // local directions (scaled) to world
    glm::vec3 position{0.0f};  // world position of the node
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};  // the product of the local scales along the chain

    glm::vec3 point(glm::vec3 local) const { return linear * local + position; }
    bool sameAs(const ColliderPose& o) const {
        return position == o.position && rotation == o.rotation && scale == o.scale;
    }
};

// Matches Transform's own position(), rotation(), lossyScale() and transformPoint().
ColliderPose poseOf(const Transform& t);
// The pose of `node` from its parent's (nullptr: the node is a root), worked exactly as poseOf
// does along the chain, so a walk down a subtree gives every node the same numbers.
ColliderPose poseUnder(const ColliderPose* parent, const Transform& node);

}  // namespace eng
