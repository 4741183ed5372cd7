#pragma once
// The store of colliders and the queries over them, in world space (metres).
//
// Colliders are added with their world shape, layer, trigger and enabled flags, whether they
// move, and an opaque number for the owner. The world indexes them three ways:
//   - colliders that stay put: one bounding volume tree, rebuilt when that set changes;
//   - colliders that move: a second tree, refitted after moves and rebuilt when it has
//     loosened or its set changed;
//   - ground (planes, height fields): tested on their own by every query.
// Queries bring the trees up to date first, so they always see the latest shapes. Moving a
// collider that was added as not moving rebuilds the first tree: mark colliders that will
// move with `setMoving`.
//
// Query contract:
//   - Directions need not be unit length; a zero or non-finite direction, or a negative or NaN
//     length, finds nothing. Lengths may be infinite.
//   - A ray ignores every collider that contains its start, and every collider on whose
//     surface it starts (within 0.1 mm, see surfaceTolerance in ShapeRaycast.h), whichever
//     way it points.
//   - `raycast` reports the nearest hit within the length.
//   - `raycastAll` reports every collider the ray enters within the length, once each (its
//     entry point), ordered FARTHEST FIRST: the last entry is the nearest hit. Equal distances
//     keep the order of the collider handles.
//   - Sphere checks count colliders the sphere touches or lies in.
//   - The filter's mask picks layers (default: every layer but 2); disabled colliders are never
//     seen; triggers only when the filter allows them.
// Queries do not allocate beyond growing the caller's output vector.
// Not thread-safe: queries update the index lazily.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/Bounds.h"
#include "engine/physics/Bvh.h"
#include "engine/physics/ColliderId.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RayHit.h"
#include "engine/physics/Shape.h"

namespace eng {

struct ColliderDesc {
    Shape shape;
    int layer = 0;  // 0..31; other values are clamped into range
    bool trigger = false;
    bool enabled = true;
    bool moving = false;  // kept in the tree for moving colliders
    std::uint64_t user = 0;
};

class PhysicsWorld {
public:
    // How queries find their candidates: through the trees, or by testing every collider (kept
    // for comparison and for checking the trees).
    enum class Search { Indexed, Scan };

    ColliderId add(const ColliderDesc& desc);
    void remove(ColliderId id);
    bool alive(ColliderId id) const;
    std::size_t size() const { return liveCount_; }
    void clear();

    // Setters on a removed collider do nothing.
    void setShape(ColliderId id, const Shape& shape);
    void setLayer(ColliderId id, int layer);
    void setTrigger(ColliderId id, bool trigger);
    void setEnabled(ColliderId id, bool enabled);
    void setMoving(ColliderId id, bool moving);
    void setUser(ColliderId id, std::uint64_t user);

    // Getters on a removed collider read as a default collider.
    const Shape& shape(ColliderId id) const;
    Bounds bounds(ColliderId id) const;
    int layer(ColliderId id) const;
    bool trigger(ColliderId id) const;
    bool enabled(ColliderId id) const;
    bool moving(ColliderId id) const;
    std::uint64_t user(ColliderId id) const;

    bool raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, RayHit& hit,
                 const QueryFilter& filter = {}) const;
    // Clears `hits` and fills it; returns the count.
    std::size_t raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::vector<RayHit>& hits,
                           const QueryFilter& filter = {}) const;
    bool checkSphere(glm::vec3 centre, float radius, const QueryFilter& filter = {}) const;
    // Clears `out` and fills it with every collider the sphere touches; returns the count.
    std::size_t overlapSphere(glm::vec3 centre, float radius, std::vector<ColliderId>& out,
                              const QueryFilter& filter = {}) const;
    // The same for any shape (exact for every pair but ground against ground, which never counts).
    std::size_t overlapShape(const Shape& shape, std::vector<ColliderId>& out, const QueryFilter& filter = {}) const;

    // The height of the highest enabled ground (plane or height field) over world x, z, among
    // the layers of `mask`; false when no ground lies there.
    bool groundHeight(float x, float z, float& height, LayerMask mask = kAllLayers) const;

    // Changes whenever a collider that stays put or a ground comes, goes or changes (shape,
    // layer, trigger or enabled flag, starting to move); never repeats, even across clear().
    // Caches built from the still world (the navigation grid) compare it to know they are current.
    std::uint64_t staticVersion() const { return staticVersion_; }

    void setSearch(Search search) { search_ = search; }
    Search search() const { return search_; }
    // Brings the trees up to date now (queries do it when needed; nothing to do while scanning).
    void updateIndex() const;

private:
    enum Flags : std::uint8_t { kAlive = 1, kEnabled = 2, kTrigger = 4 };
    enum class Group : std::uint8_t { Free, Still, Moving, Ground };
    struct Filter {
        LayerMask bit = 0;
        std::uint8_t flags = 0;
    };
    struct Meta {
        std::uint32_t generation = 0;
        Group group = Group::Free;
        std::uint8_t layer = 0;
        std::uint64_t user = 0;
    };
    struct Compiled {
        LayerMask mask;
        std::uint8_t need;   // flags that must be set
        std::uint8_t block;  // flags that must be clear
        std::uint32_t ignore;
        bool passes(const Filter& f, std::uint32_t slot) const {
            return (f.bit & mask) != 0 && (f.flags & need) == need && (f.flags & block) == 0 && slot != ignore;
        }
    };

    bool live(ColliderId id) const;
    void touchStatic(std::uint32_t slot);
    Compiled compile(const QueryFilter& filter) const;
    Group groupFor(const Shape& shape, bool moving) const;
    void join(std::uint32_t slot, Group group);
    void leave(std::uint32_t slot);
    template <class Visit>
    void eachCandidate(const Bounds& area, Visit&& visit) const;

    std::vector<Shape> shapes_;
    std::vector<Bounds> boxes_;
    std::vector<Filter> filters_;
    std::vector<Meta> meta_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> ground_;
    std::size_t liveCount_ = 0;
    std::uint64_t staticVersion_ = 0;
    Search search_ = Search::Indexed;

    // The index, kept up to date lazily by queries.
    mutable Bvh still_, moving_;
    mutable bool stillDirty_ = false, movingDirty_ = false, movingMoved_ = false;
    mutable float movingBuiltQuality_ = 0.0f;
    std::size_t stillCount_ = 0, movingCount_ = 0;
};

}  // namespace eng
