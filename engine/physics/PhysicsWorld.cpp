/*
 * Stores colliders in parallel arrays indexed by slot and answers ray, overlap and ground-height
 * queries over them. A live slot is in one group: still and moving slots are indexed by two
 * separate trees, while ground slots sit in a plain list that queries walk directly. Edits only
 * mark a tree as out of date; updateIndex() catches up at the start of the next ray or overlap
 * query, so many edits share one rebuild. Candidates then pass the filter before the exact shape
 * test. staticVersion_ rises as still or ground content is edited.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/physics/HeightField.h"
#include "engine/physics/ShapeDistance.h"
#include "engine/physics/ShapeOverlap.h"
#include "engine/physics/ShapeRaycast.h"

namespace eng {

namespace {
constexpr float kLoosenedTree = 1.5f;  // rebuild the moving tree when refits cost this much more

// Normalises a ray direction and vets its length limit, leaving unit untouched on failure. The
// comparisons are written as !(a >= b) so that NaN fails them too. A zero direction, or one whose
// squared length overflows to infinity, is refused; a maxDistance of 0 is accepted. For example
// (0, 0, 2) has len2 4 and gives (0, 0, 1).
bool unitDirection(glm::vec3 direction, float maxDistance, glm::vec3& unit) {
    if (!(maxDistance >= 0.0f)) return false;
    const float len2 = glm::dot(direction, direction);
    if (!(len2 > 0.0f) || !std::isfinite(len2)) return false;
    unit = direction / std::sqrt(len2);
    return true;
}

// A static object, so that shape() can return a reference even for an id that is no longer live.
const Shape& emptyShape() {
    static const Shape shape;
    return shape;
}
}  // namespace

// ---- store ----

bool PhysicsWorld::live(ColliderId id) const {
    // The index test must come first, as it guards the array reads. The generation test rejects
    // ids from before a slot was reused: if slot 3 is removed at generation 5 it moves on to 6,
    // and the old id {3, 5} no longer matches.
    return id.index < meta_.size() && meta_[id.index].generation == id.generation &&
           meta_[id.index].group != Group::Free;
}

bool PhysicsWorld::alive(ColliderId id) const { return live(id); }

namespace {
// The shape's box, or an empty box (found by no query) when the shape is not finite: a NaN
// position must never reach the trees' arithmetic.
Bounds safeBoundsOf(const Shape& shape) {
    const Bounds b = boundsOf(shape);
    const bool finite = std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.min.z) &&
                        std::isfinite(b.max.x) && std::isfinite(b.max.y) && std::isfinite(b.max.z);
    return finite ? b : Bounds{};
}
}  // namespace

// Ground wins over the moving flag, so a ground shape is in the ground list whatever the caller
// asked for.
PhysicsWorld::Group PhysicsWorld::groupFor(const Shape& shape, bool moving) const {
    if (shape.isGround()) return Group::Ground;
    return moving ? Group::Moving : Group::Still;
}

// Reuses the most recently freed slot, or else grows all four arrays together so that one index
// stays valid in each. The slot's generation is kept on reuse, which is what keeps older ids from
// matching the new collider.
ColliderId PhysicsWorld::add(const ColliderDesc& desc) {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(shapes_.size());
        shapes_.emplace_back();
        boxes_.emplace_back();
        filters_.emplace_back();
        meta_.emplace_back();
    }
    shapes_[slot] = desc.shape;
    boxes_[slot] = safeBoundsOf(desc.shape);
    // Clamped because the layer becomes a bit in the filter mask: -1 is stored as 0, and
    // kLayerCount as kLayerCount - 1.
    const int layer = std::clamp(desc.layer, 0, kLayerCount - 1);
    filters_[slot] = {layerBit(layer), static_cast<std::uint8_t>(kAlive | (desc.enabled ? kEnabled : 0) |
                                                                 (desc.trigger ? kTrigger : 0))};
    Meta& m = meta_[slot];
    m.layer = static_cast<std::uint8_t>(layer);
    m.user = desc.user;
    join(slot, groupFor(desc.shape, desc.moving));
    ++liveCount_;
    return {slot, m.generation};
}

// leave() has to run while the slot still has its group, since that decides which count or list is
// corrected. Raising the generation then ends every copy of this id before the slot goes on the
// free list. Removing a dead id does nothing, so a slot cannot be freed twice.
void PhysicsWorld::remove(ColliderId id) {
    if (!live(id)) return;
    leave(id.index);
    filters_[id.index] = {};
    meta_[id.index].generation++;
    meta_[id.index].user = 0;
    free_.push_back(id.index);
    --liveCount_;
}

void PhysicsWorld::clear() {
    // The version is carried over the reset and raised, because a fresh world would restart the
    // count and could repeat a number that a reader has already seen.
    const std::uint64_t version = staticVersion_;
    *this = PhysicsWorld{};
    staticVersion_ = version + 1;
}

// Expects a slot that is in no group; call leave() first when changing groups, or the counts and
// the ground list will hold it twice. Trees are not touched here, only marked for a rebuild.
void PhysicsWorld::join(std::uint32_t slot, Group group) {
    meta_[slot].group = group;
    if (group == Group::Still || group == Group::Ground) ++staticVersion_;
    switch (group) {
        case Group::Still:
            ++stillCount_;
            stillDirty_ = true;
            break;
        case Group::Moving:
            ++movingCount_;
            movingDirty_ = true;
            break;
        case Group::Ground: ground_.push_back(slot); break;
        case Group::Free: break;
    }
}

// The slot must really be in the group that meta_ records: for ground, erase() needs find() to
// succeed. Ends with the slot in Group::Free, ready for join() or the free list.
void PhysicsWorld::leave(std::uint32_t slot) {
    if (meta_[slot].group == Group::Still || meta_[slot].group == Group::Ground) ++staticVersion_;
    switch (meta_[slot].group) {
        case Group::Still:
            --stillCount_;
            stillDirty_ = true;
            break;
        case Group::Moving:
            --movingCount_;
            movingDirty_ = true;
            break;
        case Group::Ground: ground_.erase(std::find(ground_.begin(), ground_.end(), slot)); break;
        case Group::Free: break;
    }
    meta_[slot].group = Group::Free;
}

// The group follows the new shape, so a change to or from a ground shape moves the slot between
// groups. A moving collider that becomes ground loses its moving state: on turning back into an
// ordinary shape it joins the still group until setMoving() is called.
void PhysicsWorld::setShape(ColliderId id, const Shape& shape) {
    if (!live(id)) return;
    const std::uint32_t slot = id.index;
    const Group was = meta_[slot].group;
    const Group now = groupFor(shape, was == Group::Moving);
    shapes_[slot] = shape;
    boxes_[slot] = safeBoundsOf(shape);
    if (now != was) {
        leave(slot);
        join(slot, now);
    } else if (was == Group::Still) {
        stillDirty_ = true;
        ++staticVersion_;
    } else if (was == Group::Ground) {
        ++staticVersion_;
    } else if (was == Group::Moving) {
        // The set of moving slots is unchanged, so the tree can be refitted to the new boxes
        // instead of being rebuilt.
        movingMoved_ = true;
    }
}

void PhysicsWorld::setLayer(ColliderId id, int layer) {
    if (!live(id)) return;
    layer = std::clamp(layer, 0, kLayerCount - 1);
    // Compared before the new layer is stored, so setting the same layer again does not raise the
    // static version.
    if (meta_[id.index].layer != layer) touchStatic(id.index);
    meta_[id.index].layer = static_cast<std::uint8_t>(layer);
    filters_[id.index].bit = layerBit(layer);
}

void PhysicsWorld::setTrigger(ColliderId id, bool trigger) {
    if (!live(id)) return;
    // Raises the version for a still or ground slot even when the flag already has this value. The
    // trees need no update, because flags are checked per candidate during the query.
    touchStatic(id.index);
    auto& f = filters_[id.index].flags;
    f = static_cast<std::uint8_t>(trigger ? (f | kTrigger) : (f & ~kTrigger));
}

void PhysicsWorld::setEnabled(ColliderId id, bool enabled) {
    if (!live(id)) return;
    touchStatic(id.index);
    auto& f = filters_[id.index].flags;
    f = static_cast<std::uint8_t>(enabled ? (f | kEnabled) : (f & ~kEnabled));
}

// Changes group only when the result differs, since each change costs a tree rebuild. For a ground
// shape groupFor() gives Ground either way, so the request has no effect and is not remembered.
void PhysicsWorld::setMoving(ColliderId id, bool moving) {
    if (!live(id)) return;
    const Group now = groupFor(shapes_[id.index], moving);
    if (now == meta_[id.index].group) return;
    leave(id.index);
    join(id.index, now);
}

void PhysicsWorld::touchStatic(std::uint32_t slot) {
    if (meta_[slot].group == Group::Still || meta_[slot].group == Group::Ground) ++staticVersion_;
}

void PhysicsWorld::setUser(ColliderId id, std::uint64_t user) {
    if (live(id)) meta_[id.index].user = user;
}

// Dead ids read as neutral values here and in the getters below. For a live id the reference
// points into the store, so copy the shape rather than hold it across add(), setShape() or
// clear().
const Shape& PhysicsWorld::shape(ColliderId id) const { return live(id) ? shapes_[id.index] : emptyShape(); }
Bounds PhysicsWorld::bounds(ColliderId id) const { return live(id) ? boxes_[id.index] : Bounds{}; }
int PhysicsWorld::layer(ColliderId id) const { return live(id) ? meta_[id.index].layer : 0; }
bool PhysicsWorld::trigger(ColliderId id) const { return live(id) && (filters_[id.index].flags & kTrigger); }
bool PhysicsWorld::enabled(ColliderId id) const { return live(id) && (filters_[id.index].flags & kEnabled); }
bool PhysicsWorld::moving(ColliderId id) const { return live(id) && meta_[id.index].group == Group::Moving; }
std::uint64_t PhysicsWorld::user(ColliderId id) const { return live(id) ? meta_[id.index].user : 0; }

// ---- index ----

void PhysicsWorld::updateIndex() const {
    // The dirty flags stay set in this mode, which is what makes the later catch-up work.
    if (search_ == Search::Scan) return;  // the trees catch up when indexed search resumes
    // One pass collects both slot lists, but only the trees marked dirty are built. Building the
    // moving tree also covers pending moves, as it reads the current boxes, so movingMoved_ is
    // cleared with it.
    if (stillDirty_ || movingDirty_) {
        std::vector<std::uint32_t> still, moving;
        still.reserve(stillCount_);
        moving.reserve(movingCount_);
        for (std::uint32_t s = 0; s < meta_.size(); ++s) {
            if (meta_[s].group == Group::Still)
                still.push_back(s);
            else if (meta_[s].group == Group::Moving)
                moving.push_back(s);
        }
        if (stillDirty_) still_.build(still, boxes_);
        if (movingDirty_) {
            moving_.build(moving, boxes_);
            movingBuiltQuality_ = moving_.quality();
            movingMoved_ = false;
        }
        stillDirty_ = movingDirty_ = false;
    }
    if (movingMoved_) {
        moving_.refit(boxes_);
        movingMoved_ = false;
        // Refitting keeps the tree's layout, which suits the boxes less as they drift apart.
        // Quality is compared with the value at the last build: built at 10, the tree is rebuilt
        // once it passes 15.
        if (moving_.quality() > movingBuiltQuality_ * kLoosenedTree) {
            std::vector<std::uint32_t> moving(moving_.items());
            moving_.build(moving, boxes_);
            movingBuiltQuality_ = moving_.quality();
        }
    }
}

// Turns the caller's filter into the form tested against each slot. Disabled colliders are
// excluded from these queries, and triggers are too unless hitTriggers is set.
PhysicsWorld::Compiled PhysicsWorld::compile(const QueryFilter& filter) const {
    Compiled c;
    c.mask = filter.mask;
    c.need = kAlive | kEnabled;
    c.block = filter.hitTriggers ? 0 : kTrigger;
    // A stale ignore id becomes kNone; using its bare index would wrongly skip whichever collider
    // has taken over the slot.
    c.ignore = live(filter.ignore) ? filter.ignore.index : ColliderId::kNone;
    return c;
}

// Visits a superset of what touches the area: scan mode ignores the area altogether, and ground
// slots are passed on without a box test. The visitor must therefore do its own filter and exact
// shape test.
template <class Visit>
void PhysicsWorld::eachCandidate(const Bounds& area, Visit&& visit) const {
    if (search_ == Search::Indexed) {
        // Returning false keeps the tree walk going; checkSphere() returns true from its callback
        // to stop at the first hit.
        auto go = [&](std::uint32_t slot) {
            visit(slot);
            return false;
        };
        still_.overlap(area, go);
        moving_.overlap(area, go);
    } else {
        for (std::uint32_t s = 0; s < meta_.size(); ++s) {
            if (meta_[s].group == Group::Still || meta_[s].group == Group::Moving) visit(s);
        }
    }
    for (std::uint32_t s : ground_) visit(s);
}

// ---- queries ----

bool PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, RayHit& hit,
                           const QueryFilter& filter) const {
    glm::vec3 d;
    if (!unitDirection(direction, maxDistance, d)) return false;
    updateIndex();
    const Compiled q = compile(filter);
    float best = maxDistance;
    std::uint32_t bestSlot = ColliderId::kNone;
    glm::vec3 bestNormal(0.0f);
    // Each hit shortens tMax, so later shapes are only tested up to the nearest hit so far. With
    // hits at 8 and then 5, best ends at 5 and the slot and normal are those of the second.
    auto test = [&](std::uint32_t slot, float& tMax) {
        if (!q.passes(filters_[slot], slot)) return;
        ShapeHit h;
        if (raycastShape(shapes_[slot], origin, d, tMax, h)) {
            tMax = h.distance;
            bestSlot = slot;
            bestNormal = h.normal;
        }
    };
    // A ray heading down meets the ground soon: test it first so it shortens the tree walk.
    const bool groundFirst = d.y < -0.2f;
    if (groundFirst) {
        for (std::uint32_t s : ground_) test(s, best);
    }
    if (search_ == Search::Indexed) {
        const RayPrep ray(origin, d);
        still_.raycast(ray, best, test);
        moving_.raycast(ray, best, test);
    } else {
        for (std::uint32_t s = 0; s < meta_.size(); ++s) {
            if (meta_[s].group == Group::Still || meta_[s].group == Group::Moving) test(s, best);
        }
    }
    // The other half of groundFirst: the ground list is walked once per ray, either before or
    // after the rest.
    if (!groundFirst) {
        for (std::uint32_t s : ground_) test(s, best);
    }
    if (bestSlot == ColliderId::kNone) return false;
    hit.collider = {bestSlot, meta_[bestSlot].generation};
    hit.distance = best;
    hit.point = origin + d * best;
    hit.normal = bestNormal;
    return true;
}

// Clears hits before validating the ray, so a refused ray leaves an empty list rather than old
// results. Unlike raycast(), the limit stays at maxDistance throughout, and each collider adds at
// most one hit.
std::size_t PhysicsWorld::raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                     std::vector<RayHit>& hits, const QueryFilter& filter) const {
    hits.clear();
    glm::vec3 d;
    if (!unitDirection(direction, maxDistance, d)) return 0;
    updateIndex();
    const Compiled q = compile(filter);
    auto test = [&](std::uint32_t slot) {
        if (!q.passes(filters_[slot], slot)) return;
        ShapeHit h;
        if (raycastShape(shapes_[slot], origin, d, maxDistance, h)) {
            hits.push_back({{slot, meta_[slot].generation}, h.distance, origin + d * h.distance, h.normal});
        }
    };
    if (search_ == Search::Indexed) {
        const RayPrep ray(origin, d);
        still_.raycastAll(ray, maxDistance, test);
        moving_.raycastAll(ray, maxDistance, test);
    } else {
        for (std::uint32_t s = 0; s < meta_.size(); ++s) {
            if (meta_[s].group == Group::Still || meta_[s].group == Group::Moving) test(s);
        }
    }
    for (std::uint32_t s : ground_) test(s);
    std::sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) {
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.collider.index < b.collider.index;
    });
    return hits.size();
}

// Stops at the first collider found, trying the ground list before the trees. A negative or NaN
// radius finds nothing; a radius of 0 is allowed.
bool PhysicsWorld::checkSphere(glm::vec3 centre, float radius, const QueryFilter& filter) const {
    if (!(radius >= 0.0f)) return false;
    updateIndex();
    const Compiled q = compile(filter);
    auto touches = [&](std::uint32_t slot) {
        return q.passes(filters_[slot], slot) && sphereOverlaps(shapes_[slot], centre, radius);
    };
    for (std::uint32_t s : ground_) {
        if (touches(s)) return true;
    }
    const Bounds area = Bounds::around(centre, glm::vec3(radius));
    if (search_ == Search::Indexed) return still_.overlap(area, touches) || moving_.overlap(area, touches);
    for (std::uint32_t s = 0; s < meta_.size(); ++s) {
        if ((meta_[s].group == Group::Still || meta_[s].group == Group::Moving) && touches(s)) return true;
    }
    return false;
}

// Replaces the contents of out, also when the radius is refused. The order follows the walk over
// the groups and is not sorted.
std::size_t PhysicsWorld::overlapSphere(glm::vec3 centre, float radius, std::vector<ColliderId>& out,
                                        const QueryFilter& filter) const {
    out.clear();
    if (!(radius >= 0.0f)) return 0;
    updateIndex();
    const Compiled q = compile(filter);
    eachCandidate(Bounds::around(centre, glm::vec3(radius)), [&](std::uint32_t slot) {
        if (q.passes(filters_[slot], slot) && sphereOverlaps(shapes_[slot], centre, radius)) {
            out.push_back({slot, meta_[slot].generation});
        }
    });
    return out.size();
}

std::size_t PhysicsWorld::overlapShape(const Shape& shape, std::vector<ColliderId>& out,
                                       const QueryFilter& filter) const {
    out.clear();
    updateIndex();
    const Compiled q = compile(filter);
    eachCandidate(boundsOf(shape), [&](std::uint32_t slot) {
        if (q.passes(filters_[slot], slot) && shapesOverlap(shape, shapes_[slot])) {
            out.push_back({slot, meta_[slot].generation});
        }
    });
    return out.size();
}

// Needs no updateIndex(), as it reads only the ground list. The highest surface under (x, z) wins,
// and height is left untouched when none is found.
bool PhysicsWorld::groundHeight(float x, float z, float& height, LayerMask mask) const {
    bool found = false;
    for (std::uint32_t s : ground_) {
        const Filter& f = filters_[s];
        if (!(f.bit & mask) || !(f.flags & kEnabled)) continue;
        const Shape& g = shapes_[s];
        float h;
        if (g.type == ShapeType::HeightField) {
            // A height field is sampled relative to its centre, so the position is shifted in and
            // the centre's height added back below. A missing field, or a point it has no surface
            // for, is skipped.
            if (!g.field || !g.field->surfaceAt(x - g.centre.x, z - g.centre.z, h)) continue;
            h += g.centre.y;
        } else {
            if (std::fabs(g.normal.y) < 1e-6f) continue;  // a wall, not a floor
            // Solves the plane equation for y. With centre (0, 2, 0), normal (0.6, 0.8, 0) and x =
            // 4, z = 0 this gives 2 - 2.4 / 0.8 = -1. The division is why nearly vertical planes
            // are skipped first.
            h = g.centre.y - (g.normal.x * (x - g.centre.x) + g.normal.z * (z - g.centre.z)) / g.normal.y;
        }
        // Testing found first means the caller's initial height is never compared, so it may be
        // uninitialised.
        if (!found || h > height) height = h;
        found = true;
    }
    return found;
}

}  // namespace eng
