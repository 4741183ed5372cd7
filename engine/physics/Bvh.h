#pragma once
// A bounding volume tree over items with boxes: the spatial index of the physics world.
//
// Built top down with the surface area heuristic (binned), stored flat: a node's two children
// sit side by side, every parent before its children. `refit` recomputes the boxes after items
// moved, keeping the shape of the tree; `quality` tells when a rebuild would pay off.
//
// Items are opaque 32-bit numbers (the world's collider slots); their boxes are read from a table
// indexed by the item. Traversal keeps its stack on the call's own stack: no allocation.
#include <cassert>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/Bounds.h"

namespace eng {

// A ray made ready for box tests: the inverse direction never holds an infinity.
struct RayPrep {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 invDir{0.0f};

    RayPrep() = default;
    RayPrep(glm::vec3 o, glm::vec3 d) : origin(o), direction(d) {
        for (int k = 0; k < 3; ++k) invDir[k] = 1.0f / (std::fabs(d[k]) > 1e-20f ? d[k] : std::copysign(1e-20f, d[k]));
    }
    // Entry distance into the box within [0, tMax], or infinity when the ray misses it there.
    float enter(glm::vec3 lo, glm::vec3 hi, float tMax) const {
        const glm::vec3 t1 = (lo - origin) * invDir, t2 = (hi - origin) * invDir;
        const glm::vec3 a = glm::min(t1, t2), b = glm::max(t1, t2);
        const float tn = std::fmax(std::fmax(a.x, a.y), std::fmax(a.z, 0.0f));
        const float tf = std::fmin(std::fmin(b.x, b.y), std::fmin(b.z, tMax));
        return tn <= tf ? tn : INFINITY;
    }
};

class Bvh {
public:
    struct Node {
        glm::vec3 min;
        std::uint32_t first;  // leaf: first entry in items(); inner: index of the left child
        glm::vec3 max;
        std::uint32_t count;  // leaf: item count (> 0); inner: 0
    };

    // Builds over `items`, boxes from `boxes[item]`.
    void build(const std::vector<std::uint32_t>& items, const std::vector<Bounds>& boxes);
    // Recomputes every box from `boxes[item]`, bottom up.
    void refit(const std::vector<Bounds>& boxes);
    void clear();

    bool empty() const { return nodes_.empty(); }
    std::size_t itemCount() const { return items_.size(); }
    const std::vector<Node>& nodes() const { return nodes_; }
    const std::vector<std::uint32_t>& items() const { return items_; }
    // Sum of inner box areas relative to the root's: grows as a refitted tree loosens.
    float quality() const;

    // Items of the leaves the ray crosses within [0, tMax], nearest leaf first. `visit(item,
    // tMax)` may shrink tMax (a closer hit), which prunes the rest of the walk.
    template <class Visit>
    void raycast(const RayPrep& ray, float& tMax, Visit&& visit) const;
    // Items of every leaf the ray crosses within [0, tMax], in tree order. `visit(item)`.
    template <class Visit>
    void raycastAll(const RayPrep& ray, float tMax, Visit&& visit) const;
    // Items of every leaf whose box meets `area`; `visit(item)` returns true to stop the walk.
    // Returns whether it was stopped.
    template <class Visit>
    bool overlap(const Bounds& area, Visit&& visit) const;

private:
    // Past kMaxDepth the build only halves its lists, which adds at most 32 levels (item counts
    // are 32-bit), and a walk holds at most one entry per level plus two: the stack can never
    // overflow, however lopsided the colliders lie.
    static constexpr int kMaxDepth = 48;
    static constexpr int kStackSize = kMaxDepth + 32 + 2;
    struct BuildItem {
        Bounds box;
        glm::vec3 centroid;
        std::uint32_t item;
    };
    void subdivide(std::uint32_t node, std::vector<BuildItem>& work, std::uint32_t first, std::uint32_t count,
                   int depth);

    std::vector<Node> nodes_;
    std::vector<std::uint32_t> items_;
};

template <class Visit>
void Bvh::raycast(const RayPrep& ray, float& tMax, Visit&& visit) const {
    if (nodes_.empty()) return;
    struct Entry {
        std::uint32_t node;
        float t;
    };
    Entry stack[kStackSize];
    int top = 0;
    auto push = [&](Entry e) {
        assert(top < kStackSize && "Bvh: walk deeper than the build allows");
        stack[top++] = e;
    };
    const float tRoot = ray.enter(nodes_[0].min, nodes_[0].max, tMax);
    if (tRoot == INFINITY) return;
    stack[top++] = {0, tRoot};
    while (top > 0) {
        const Entry e = stack[--top];
        if (e.t > tMax) continue;
        std::uint32_t ni = e.node;
        for (;;) {
            const Node& n = nodes_[ni];
            if (n.count > 0) {
                for (std::uint32_t k = 0; k < n.count; ++k) visit(items_[n.first + k], tMax);
                break;
            }
            const Node& l = nodes_[n.first];
            const Node& r = nodes_[n.first + 1];
            const float tl = ray.enter(l.min, l.max, tMax);
            const float tr = ray.enter(r.min, r.max, tMax);
            if (tl == INFINITY && tr == INFINITY) break;
            if (tl <= tr) {
                if (tr != INFINITY) push({n.first + 1, tr});
                ni = n.first;
            } else {
                if (tl != INFINITY) push({n.first, tl});
                ni = n.first + 1;
            }
        }
    }
}

template <class Visit>
void Bvh::raycastAll(const RayPrep& ray, float tMax, Visit&& visit) const {
    if (nodes_.empty()) return;
    std::uint32_t stack[kStackSize];
    int top = 0;
    auto push = [&](std::uint32_t node) {
        assert(top < kStackSize && "Bvh: walk deeper than the build allows");
        stack[top++] = node;
    };
    if (ray.enter(nodes_[0].min, nodes_[0].max, tMax) == INFINITY) return;
    stack[top++] = 0;
    while (top > 0) {
        const Node& n = nodes_[stack[--top]];
        if (n.count > 0) {
            for (std::uint32_t k = 0; k < n.count; ++k) visit(items_[n.first + k]);
            continue;
        }
        const Node& l = nodes_[n.first];
        const Node& r = nodes_[n.first + 1];
        if (ray.enter(r.min, r.max, tMax) != INFINITY) push(n.first + 1);
        if (ray.enter(l.min, l.max, tMax) != INFINITY) push(n.first);
    }
}

template <class Visit>
bool Bvh::overlap(const Bounds& area, Visit&& visit) const {
    if (nodes_.empty()) return false;
    std::uint32_t stack[kStackSize];
    int top = 0;
    auto push = [&](std::uint32_t node) {
        assert(top < kStackSize && "Bvh: walk deeper than the build allows");
        stack[top++] = node;
    };
    stack[top++] = 0;
    while (top > 0) {
        const Node& n = nodes_[stack[--top]];
        if (!(n.min.x <= area.max.x && area.min.x <= n.max.x && n.min.y <= area.max.y && area.min.y <= n.max.y &&
              n.min.z <= area.max.z && area.min.z <= n.max.z)) {
            continue;
        }
        if (n.count > 0) {
            for (std::uint32_t k = 0; k < n.count; ++k) {
                if (visit(items_[n.first + k])) return true;
            }
            continue;
        }
        push(n.first + 1);
        push(n.first);
    }
    return false;
}

}  // namespace eng
