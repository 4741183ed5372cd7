#include "engine/physics/NavGrid.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ShapeDistance.h"
#include "engine/physics/WaypointMover.h"

namespace eng {

namespace {

constexpr float kColumnHalf = 1.0e4f;  // over no ground, obstacles this far up or down count
constexpr float kDiagonal = 1.41421356f;
constexpr int kPad = 16;  // cells around start and goal inside the search window
// The estimate over-weighted: far fewer cells expanded among rocks and trees, for a path at worst
// twice the shortest (in practice a few per cent longer); pulling it tight takes most of that back.
constexpr float kGreed = 2.0f;
constexpr float kBucket = 0.1f;          // metres of estimated path cost per bucket of open cells
constexpr std::size_t kBuckets = 16384;  // the last bucket takes every dearer cell

// Clamped far inside int's range: cell arithmetic never overflows, whatever the coordinates.
int cellIndex(float v) { return static_cast<int>(std::clamp(std::floor(v / NavGrid::kCell), -1.0e9f, 1.0e9f)); }
float cellCentre(int c) { return (static_cast<float>(c) + 0.5f) * NavGrid::kCell; }
std::uint64_t tileKey(int tx, int tz) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(tx)) << 32) | static_cast<std::uint32_t>(tz);
}

std::uint64_t mix(std::uint64_t h) {  // a 64-bit finaliser: spreads every input bit
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    return h ^ (h >> 33);
}
std::uint64_t bitsOf(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// Octile distance between cells, in metres: the least cost of an 8-neighbour walk.
float octile(int dx, int dz) {
    const auto a = static_cast<float>(std::abs(dx)), b = static_cast<float>(std::abs(dz));
    return NavGrid::kCell * (std::max(a, b) + (kDiagonal - 1.0f) * std::min(a, b));
}

// How much further apart than `reach` a shape must surely be for the cheap test below to pass a
// cell over: far above the rounding of either test, so it never contradicts the exact one.
constexpr float kSureGap = 1.0e-3f;

// Whether `s` surely lies further than `reach` from the upright segment at (x, z) from `lo` to
// `hi`: a gap along one of a box's own axes, or around an upright capsule or a sphere. Most cells
// in a turned box's or a round shape's bounds are passed over here, without the exact test.
bool surelyApart(const Shape& s, float x, float z, float lo, float hi, float reach) {
    const float gap = reach + kSureGap;
    switch (s.type) {
        case ShapeType::Box:
            for (int k = 0; k < 3; ++k) {
                const glm::vec3 a = s.axes[k];
                const float c = glm::dot(s.centre, a), e = s.halfExtents[k];
                const float p0 = a.x * x + a.y * lo + a.z * z, p1 = a.x * x + a.y * hi + a.z * z;
                if (std::min(p0, p1) - (c + e) > gap || (c - e) - std::max(p0, p1) > gap) return true;
            }
            return false;
        case ShapeType::Capsule:
            if (s.halfAxis.x != 0.0f || s.halfAxis.z != 0.0f) return false;
            return std::hypot(s.centre.x - x, s.centre.z - z) > s.radius + gap;
        case ShapeType::Sphere: {
            const float dx = s.centre.x - x, dz = s.centre.z - z;
            const float dy = std::max(0.0f, std::max(lo - s.centre.y, s.centre.y - hi));
            return std::sqrt(dx * dx + dy * dy + dz * dz) > s.radius + gap;
        }
        default: return false;
    }
}

}  // namespace

NavGrid::NavGrid(Engine& engine) : engine_(engine) {}

// ---- tiles ----

NavGrid::Layer& NavGrid::layerFor(const Body& body) {
    if (!physics_ || passBegan_) {  // once a pass: the still world does not move within one
        physics_ = &engine_.service<Physics>();
        float ground;
        physics_->groundHeight(0.0f, 0.0f, ground);  // brings the physics world up to date
        passBegan_ = false;
    }
    version_ = physics_->world().staticVersion();
    // Bodies within a centimetre share a grid.
    const Body b{std::max(0.0f, std::round(body.radius * 100.0f) / 100.0f),
                 std::max(kStepHeight + 0.01f, std::round(body.height * 100.0f) / 100.0f)};
    for (const auto& l : layers_) {
        if (l->body.radius == b.radius && l->body.height == b.height) return *l;
    }
    layers_.push_back(std::make_unique<Layer>());
    layers_.back()->body = b;
    return *layers_.back();
}

bool NavGrid::isObstacle(ColliderId id) const {
    const PhysicsWorld& w = physics_->world();
    if (!w.enabled(id) || w.trigger(id) || w.moving(id) || w.shape(id).isGround()) return false;
    const Collider* c = physics_->colliderOf(id);
    if (!c) return true;
    const GameObject& o = c->gameObject();
    return !c->attachedRigidbody() && !o.getComponentInParent<NavMeshAgent>() &&
           !o.getComponentInParent<CharacterController>() && !o.getComponentInParent<WaypointMover>();
}

NavGrid::Tile& NavGrid::tileAt(Layer& layer, int tx, int tz) {
    const std::uint64_t key = tileKey(tx, tz);
    const int slot = (tx & 7) | ((tz & 7) << 3);
    if (!layer.recent[slot] || layer.recentKey[slot] != key) {
        layer.recent[slot] = &layer.tiles[key];  // map nodes stay put as the map grows
        layer.recentKey[slot] = key;
    }
    Tile& t = *layer.recent[slot];
    if (!t.built || t.version != version_) refresh(layer, t, tx, tz);
    return t;
}

// The ground under each cell of the tile, and the height range an obstacle must reach into to
// matter (kept in the tile, so a check of its obstacles needs no fresh walk over the ground).
void NavGrid::readGround(Layer& layer, Tile& tile, int x0, int z0) {
    const PhysicsWorld& w = physics_->world();
    float lo = std::numeric_limits<float>::max(), hi = -lo;
    bool everywhere = true;
    for (int i = 0; i < kTileCells * kTileCells; ++i) {
        const float x = cellCentre(x0 + i % kTileCells), z = cellCentre(z0 + i / kTileCells);
        groundKnown_[i] = w.groundHeight(x, z, ground_[i]);
        everywhere = everywhere && groundKnown_[i];
        if (groundKnown_[i]) {
            lo = std::min(lo, ground_[i] + kStepHeight - kMargin);
            hi = std::max(hi, ground_[i] + layer.body.height + kMargin);
        }
    }
    if (!everywhere) {  // over no ground anything above or below counts
        lo = -kColumnHalf;
        hi = kColumnHalf;
    }
    tile.low = lo;
    tile.high = hi;
}

// A few samples of the ground over the tile: a new or reshaped ground changes them.
std::uint64_t NavGrid::groundSignature(int x0, int z0) const {
    const PhysicsWorld& w = physics_->world();
    std::uint64_t h = 0;
    constexpr int kAt[5][2] = {
        {0, 0}, {kTileCells - 1, 0}, {0, kTileCells - 1}, {kTileCells - 1, kTileCells - 1}, {8, 8}};
    for (const auto& a : kAt) {
        float g = 0.0f;
        const bool found = w.groundHeight(cellCentre(x0 + a[0]), cellCentre(z0 + a[1]), g);
        h = mix(h ^ (found ? bitsOf(g) : 0x1ffffffffULL));
    }
    return h;
}

// Finds the tile's obstacles; rebuilds its cells only when they or the ground are not the ones
// it was built from.
void NavGrid::refresh(Layer& layer, Tile& tile, int tx, int tz) {
    const PhysicsWorld& w = physics_->world();
    const float reach = layer.body.radius + kMargin;
    const int x0 = tx * kTileCells, z0 = tz * kTileCells;
    const std::uint64_t ground = groundSignature(x0, z0);
    const bool groundChanged = !tile.built || ground != tile.ground;
    if (groundChanged) readGround(layer, tile, x0, z0);
    const float lo = tile.low, hi = tile.high;
    const Bounds area{
        {static_cast<float>(x0) * kCell - reach, lo, static_cast<float>(z0) * kCell - reach},
        {static_cast<float>(x0 + kTileCells) * kCell + reach, hi, static_cast<float>(z0 + kTileCells) * kCell + reach}};
    QueryFilter filter;
    filter.mask = kAllLayers;
    filter.hitTriggers = false;
    const glm::vec3 half = area.size() * 0.5f;
    w.overlapSphere(area.centre(), glm::length(half), ids_, filter);  // the sphere around the box
    ids_.erase(std::remove_if(ids_.begin(), ids_.end(),
                              [&](ColliderId id) { return !w.bounds(id).overlaps(area) || !isObstacle(id); }),
               ids_.end());
    std::uint64_t signature = 0;  // a sum, so the order the tree lists them in does not matter
    for (ColliderId id : ids_) {
        const Bounds b = w.bounds(id);
        std::uint64_t h = mix((static_cast<std::uint64_t>(id.index) << 32) | id.generation);
        for (int k = 0; k < 3; ++k) h = mix(h ^ bitsOf(b.min[k]) ^ (bitsOf(b.max[k]) << 32));
        signature += h;
    }
    if (groundChanged || signature != tile.signature) {
        if (!groundChanged) readGround(layer, tile, x0, z0);
        build(layer, tile, tx, tz);
    }
    tile.ground = ground;
    tile.signature = signature;
    tile.version = version_;
    tile.built = true;
}

void NavGrid::build(Layer& layer, Tile& tile, int tx, int tz) {
    ++tilesBuilt_;
    std::fill(std::begin(tile.bits), std::end(tile.bits), std::uint64_t{0});
    const float r = layer.body.radius, reach = r + kMargin;
    const int x0 = tx * kTileCells, z0 = tz * kTileCells;
    const PhysicsWorld& w = physics_->world();
    for (ColliderId id : ids_) {
        const Shape& s = w.shape(id);
        const Bounds b = w.bounds(id);
        const int ax = std::max(x0, cellIndex(b.min.x - reach)),
                  bx = std::min(x0 + kTileCells - 1, cellIndex(b.max.x + reach));
        const int az = std::max(z0, cellIndex(b.min.z - reach)),
                  bz = std::min(z0 + kTileCells - 1, cellIndex(b.max.z + reach));
        for (int cz = az; cz <= bz; ++cz) {
            for (int cx = ax; cx <= bx; ++cx) {
                const int i = (cz - z0) * kTileCells + (cx - x0);
                const std::uint64_t bit = std::uint64_t{1} << (i & 63);
                if (tile.bits[i >> 6] & bit) continue;
                const float x = cellCentre(cx), z = cellCentre(cz);
                // The body's core at the cell's centre, grown by the margin.
                float lo = groundKnown_[i] ? ground_[i] + kStepHeight + r : b.min.y;
                float hi = groundKnown_[i] ? ground_[i] + layer.body.height - r : b.max.y;
                if (hi < lo) lo = hi = (lo + hi) * 0.5f;
                if (b.max.y < lo - reach || b.min.y > hi + reach) continue;
                if (surelyApart(s, x, z, lo, hi, reach)) continue;
                if (shapesOverlap(Shape::capsule({x, lo, z}, {x, hi, z}, reach), s)) {
                    tile.bits[i >> 6] |= bit;
                }
            }
        }
    }
}

// Inlined into the searches and the straight checks: a cell in a recently used, checked tile is a
// few loads; only a tile not among them (or not checked since the still world changed) goes the
// long way through tileAt.
inline bool NavGrid::blockedCell(Layer& layer, int cx, int cz) {
    const int tx = cx >> 4, tz = cz >> 4;  // floor division by kTileCells (16), negatives too
    static_assert(kTileCells == 16);
    const int slot = (tx & 7) | ((tz & 7) << 3);
    const Tile* t = layer.recent[slot];
    if (!t || layer.recentKey[slot] != tileKey(tx, tz) || !t->built || t->version != version_) [[unlikely]]
        t = &tileAt(layer, tx, tz);
    const int i = ((cz & 15) << 4) | (cx & 15);
    return (t->bits[i >> 6] >> (i & 63)) & 1u;
}

// ---- lines ----

// Walks every cell the segment touches (both side cells where it passes exactly through a corner).
bool NavGrid::clearCells(Layer& layer, glm::vec3 a, glm::vec3 b) {
    const float ax = a.x / kCell, az = a.z / kCell, bx = b.x / kCell, bz = b.z / kCell;
    int cx = static_cast<int>(std::floor(ax)), cz = static_cast<int>(std::floor(az));
    const int ex = static_cast<int>(std::floor(bx)), ez = static_cast<int>(std::floor(bz));
    if (blockedCell(layer, cx, cz)) return false;
    const float dx = bx - ax, dz = bz - az;
    const int sx = dx > 0.0f ? 1 : (dx < 0.0f ? -1 : 0), sz = dz > 0.0f ? 1 : (dz < 0.0f ? -1 : 0);
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const float tdx = sx ? 1.0f / std::fabs(dx) : kInf, tdz = sz ? 1.0f / std::fabs(dz) : kInf;
    float tx =
        sx > 0 ? (static_cast<float>(cx) + 1.0f - ax) * tdx : (sx < 0 ? (ax - static_cast<float>(cx)) * tdx : kInf);
    float tz =
        sz > 0 ? (static_cast<float>(cz) + 1.0f - az) * tdz : (sz < 0 ? (az - static_cast<float>(cz)) * tdz : kInf);
    constexpr float kTie = 1e-6f;
    for (int n = std::abs(ex - cx) + std::abs(ez - cz); n > 0;) {
        if (tx < tz - kTie) {
            cx += sx;
            tx += tdx;
            --n;
        } else if (tz < tx - kTie) {
            cz += sz;
            tz += tdz;
            --n;
        } else {
            if (blockedCell(layer, cx + sx, cz) || blockedCell(layer, cx, cz + sz)) return false;
            cx += sx;
            cz += sz;
            tx += tdx;
            tz += tdz;
            n -= 2;
        }
        if (blockedCell(layer, cx, cz)) return false;
    }
    return !blockedCell(layer, ex, ez);
}

bool NavGrid::blocked(glm::vec3 p, const Body& body) {
    Layer& layer = layerFor(body);
    return blockedCell(layer, cellIndex(p.x), cellIndex(p.z));
}

bool NavGrid::clearLine(glm::vec3 a, glm::vec3 b, const Body& body) { return clearCells(layerFor(body), a, b); }

// The free cell nearest to `p` within `rings` rings around its cell (rings go on past the first
// free cell found while a nearer one may lie further out: a rounded corner sits closer in rings).
bool NavGrid::freeNear(Layer& layer, glm::vec3 p, int rings, Cell& out) {
    const int px = cellIndex(p.x), pz = cellIndex(p.z);
    float best = std::numeric_limits<float>::max();
    for (int r = 1; r <= rings && (static_cast<float>(r) - 0.5f) * kCell <= best; ++r) {
        for (int dz = -r; dz <= r; ++dz) {
            for (int dx = -r; dx <= r; ++dx) {
                if (std::max(std::abs(dx), std::abs(dz)) != r || blockedCell(layer, px + dx, pz + dz)) continue;
                const float d = std::hypot(cellCentre(px + dx) - p.x, cellCentre(pz + dz) - p.z);
                if (d < best) {
                    best = d;
                    out = {px + dx, pz + dz};
                }
            }
        }
    }
    return best < std::numeric_limits<float>::max();
}

// ---- search ----

NavGrid::Status NavGrid::search(Layer& layer, Cell start, Cell goal, glm::vec3 to, Cell& reached, int& expanded) {
    // The window: kWindowCells a side around the middle of start and goal, or, when they lie
    // further apart, reaching from the start toward the goal.
    auto span = [](int s, int g, int& lo) {
        lo = (s + g) / 2 - kWindowCells / 2;
        lo = std::clamp(lo, s - kWindowCells + 1 + kPad, s - kPad);
    };
    int wx, wz;
    const int w = kWindowCells, h = kWindowCells;
    span(start.x, goal.x, wx);
    span(start.z, goal.z, wz);
    const std::size_t cells = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (nodes_.size() < cells) nodes_.resize(cells);
    if (++searchStamp_ == 0) {  // wrapped: forget every old mark
        for (Node& node : nodes_) node.stamp = node.known = 0;
        searchStamp_ = 1;
    }
    auto indexOf = [&](int cx, int cz) { return static_cast<std::uint32_t>((cz - wz) * w + (cx - wx)); };
    auto cellOf = [&](std::uint32_t i) { return Cell{wx + static_cast<int>(i) % w, wz + static_cast<int>(i) / w}; };
    auto wallAt = [&](int cx, int cz) {  // each cell asked of the tiles once per search
        const std::uint32_t i = indexOf(cx, cz);
        Node& node = nodes_[i];
        if (node.known != searchStamp_) {
            node.known = searchStamp_;
            node.wall = blockedCell(layer, cx, cz) ? 1 : 0;
        }
        return node.wall != 0;
    };
    auto heuristic = [&](int cx, int cz) { return octile(goal.x - cx, goal.z - cz) * kGreed; };
    // The open cells in buckets of kBucket metres of estimated cost: no heap to keep in order (a
    // cell is taken within a bucket's width of the cheapest one, the last one filed first).
    std::size_t cursor = std::min(kBuckets - 1, static_cast<std::size_t>(heuristic(start.x, start.z) / kBucket));
    std::size_t top = cursor, waiting = 0;
    // Each bucket is a stack threaded through one pool of entries: filing is one store, with no
    // vector per bucket to grow or to look up far away in memory. Inlined by force: filed up to
    // eight times a cell, it is too large for the compiler to inline of its own accord.
    auto file = [&](float f, std::uint32_t index) __attribute__((always_inline)) {
        const std::size_t b = std::min(kBuckets - 1, std::max(cursor, static_cast<std::size_t>(f * (1.0f / kBucket))));
        open_.push_back({index, bucketTop_[b]});
        bucketTop_[b] = static_cast<std::uint32_t>(open_.size() - 1);
        top = std::max(top, b);
        ++waiting;
    };
    if (bucketTop_.size() < kBuckets) bucketTop_.assign(kBuckets, kNoEntry);
    open_.clear();
    const std::uint32_t s0 = indexOf(start.x, start.z);
    nodes_[s0].stamp = searchStamp_;
    nodes_[s0].g = 0.0f;
    nodes_[s0].closed = 0;
    nodes_[s0].parent = s0;
    file(heuristic(start.x, start.z), s0);
    std::uint32_t best = s0;
    float bestH = std::numeric_limits<float>::max(), bestG = 0.0f;
    bool cut = false, found = false;
    expanded = 0;
    while (waiting > 0) {
        while (bucketTop_[cursor] == kNoEntry) ++cursor;
        const OpenEntry& entry = open_[bucketTop_[cursor]];
        const std::uint32_t at = entry.cell;
        bucketTop_[cursor] = entry.next;
        --waiting;
        if (nodes_[at].closed) continue;
        nodes_[at].closed = 1;
        ++expanded;
        const float gHere = nodes_[at].g;
        const Cell c = cellOf(at);
        const float ex = cellCentre(c.x) - to.x, ez = cellCentre(c.z) - to.z;
        const float hd = ex * ex + ez * ez;  // squared: only compared
        if (hd < bestH || (hd == bestH && gHere < bestG)) {
            best = at;
            bestH = hd;
            bestG = gHere;
        }
        if (c.x == goal.x && c.z == goal.z) {
            best = at;
            found = true;
            break;
        }
        if (expanded >= nodeBudget) {
            cut = true;
            break;
        }
        bool free[3][3];
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = c.x + dx, nz = c.z + dz;
                const bool inside = nx >= wx && nx < wx + w && nz >= wz && nz < wz + h;
                if (!inside && (dx || dz)) cut = true;
                free[dz + 1][dx + 1] = inside && !wallAt(nx, nz);
            }
        }
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                if ((!dx && !dz) || !free[dz + 1][dx + 1]) continue;
                if (dx && dz && (!free[1][dx + 1] || !free[dz + 1][1])) continue;  // no cutting a blocked corner
                const std::uint32_t n = indexOf(c.x + dx, c.z + dz);
                const float ng = gHere + (dx && dz ? kCell * kDiagonal : kCell);
                Node& next = nodes_[n];
                if (next.stamp == searchStamp_ && (next.closed || next.g <= ng)) continue;
                next.stamp = searchStamp_;
                next.closed = 0;
                next.g = ng;
                next.parent = at;
                file(ng + heuristic(c.x + dx, c.z + dz), n);
            }
        }
    }
    std::fill(bucketTop_.begin() + static_cast<std::ptrdiff_t>(cursor),
              bucketTop_.begin() + static_cast<std::ptrdiff_t>(top) + 1, kNoEntry);  // what is left for the next search
    reached = cellOf(best);
    chain_.clear();
    for (std::uint32_t i = best;; i = nodes_[i].parent) {
        chain_.push_back(cellOf(i));
        if (i == s0) break;
    }
    std::reverse(chain_.begin(), chain_.end());
    if (found) return Status::Complete;
    if (!cut) return Status::Nearest;
    // Cut short: a goal walled in on its own (a pen) is known from a flood out of it that ends.
    return goalEnclosed(layer, goal, wx, wz) ? Status::Nearest : Status::Partial;
}

// Floods the free cells around the goal; true when they end inside the window and the budget.
bool NavGrid::goalEnclosed(Layer& layer, Cell goal, int wx, int wz) {
    const bool inside = goal.x >= wx && goal.x < wx + kWindowCells && goal.z >= wz && goal.z < wz + kWindowCells;
    if (!inside || blockedCell(layer, goal.x, goal.z)) return false;
    if (++searchStamp_ == 0) {
        for (Node& node : nodes_) node.stamp = node.known = 0;
        searchStamp_ = 1;
    }
    auto indexOf = [&](int cx, int cz) { return static_cast<std::uint32_t>((cz - wz) * kWindowCells + (cx - wx)); };
    flood_.clear();
    flood_.push_back(goal);
    nodes_[indexOf(goal.x, goal.z)].stamp = searchStamp_;
    for (std::size_t i = 0; i < flood_.size(); ++i) {
        if (static_cast<int>(flood_.size()) > nodeBudget) return false;
        const Cell c = flood_[i];
        constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& d : kSteps) {
            const int nx = c.x + d[0], nz = c.z + d[1];
            if (nx < wx || nx >= wx + kWindowCells || nz < wz || nz >= wz + kWindowCells) return false;
            const std::uint32_t n = indexOf(nx, nz);
            if (nodes_[n].stamp == searchStamp_ || blockedCell(layer, nx, nz)) continue;
            nodes_[n].stamp = searchStamp_;
            flood_.push_back({nx, nz});
        }
    }
    return true;
}

// Pulls the chain of cells tight: from each corner on to the furthest turn of the chain in clear
// sight. Only where the chain turns is a corner needed: a straight run of cells is clear.
void NavGrid::smooth(Layer& layer, glm::vec3 from, glm::vec3 end, std::vector<glm::vec3>& corners) {
    const std::size_t n = chain_.size();
    auto point = [&](std::size_t i) {
        if (i == 0) return from;
        return i + 1 == n ? end : glm::vec3(cellCentre(chain_[i].x), from.y, cellCentre(chain_[i].z));
    };
    auto turns = [&](std::size_t i) {  // the chain changes direction at cell i, or ends there
        return i + 1 >= n || chain_[i].x - chain_[i - 1].x != chain_[i + 1].x - chain_[i].x ||
               chain_[i].z - chain_[i - 1].z != chain_[i + 1].z - chain_[i].z;
    };
    // Turns closer than kTurnGap cells along the chain to the last one tried are passed over (a
    // staircase of short steps turns at every cell): any chain points will do as corners, since
    // every stretch is checked and neighbouring points always see each other.
    constexpr std::size_t kTurnGap = 3;
    std::size_t anchor = 0, seen = 0;  // the last corner, and the furthest point known in its sight
    std::size_t tried = 0;
    for (std::size_t j = 1; j < n;) {
        if (!turns(j) || (j + 1 < n && j < tried + kTurnGap)) {
            ++j;
            continue;
        }
        tried = j;
        if (clearCells(layer, point(anchor), point(j))) {
            seen = j++;
            continue;
        }
        // Out of sight: the furthest point seen becomes a corner (or, when none was, the next
        // cell: neighbouring points of the chain always see each other).
        anchor = seen > anchor ? seen : anchor + 1;
        seen = anchor;
        corners.push_back(point(anchor));
    }
    if (corners.empty() || corners.back() != end) corners.push_back(end);
}

void NavGrid::findPath(glm::vec3 from, glm::vec3 to, const Body& body, Path& out) {
    Layer& layer = layerFor(body);
    out.corners.clear();
    out.expanded = 0;
    Cell start{cellIndex(from.x), cellIndex(from.z)};
    if (blockedCell(layer, start.x, start.z)) {  // pressed against an obstacle: out to the nearest free cell first
        if (!freeNear(layer, from, kEscapeCells, start)) {
            out.status = Status::Stuck;
            return;
        }
        from = {cellCentre(start.x), from.y, cellCentre(start.z)};
        out.corners.push_back(from);
    }
    Cell goal{cellIndex(to.x), cellIndex(to.z)};
    glm::vec3 goalPoint = to;
    bool moved = false;
    if (blockedCell(layer, goal.x, goal.z) && freeNear(layer, to, kGoalCells, goal)) {
        goalPoint = {cellCentre(goal.x), to.y, cellCentre(goal.z)};
        moved = true;
    }
    const float reach = NavGrid::kCell * static_cast<float>(kWindowCells - 2 * kPad);
    const bool near = std::fabs(goalPoint.x - from.x) < reach && std::fabs(goalPoint.z - from.z) < reach;
    if (near && clearCells(layer, from, goalPoint)) {  // the open field: no search at all
        out.corners.push_back(goalPoint);
        out.status = moved ? Status::Nearest : Status::Complete;
        return;
    }
    Cell reached{};
    out.status = search(layer, start, goal, to, reached, out.expanded);
    if (out.status == Status::Complete && moved) out.status = Status::Nearest;
    const glm::vec3 end = reached.x == goal.x && reached.z == goal.z
                              ? goalPoint
                              : glm::vec3(cellCentre(reached.x), from.y, cellCentre(reached.z));
    smooth(layer, from, end, out.corners);
}

}  // namespace eng
