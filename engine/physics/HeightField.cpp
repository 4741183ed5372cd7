/*
 * Stores the terrain grid, answers height and sphere queries, and casts rays by marching them over
 * the grid. Both constructors end in buildBlocks, which derives the overall height range and a low
 * and high per block of cells. A ray is clipped to the bounding box, then walkGrid runs twice:
 * over blocks in raycast, and over the cells of each block the ray might touch in marchBlock. One
 * flag, whether the ray is above the surface, is passed by reference through all of these, so the
 * cells must be visited in order along the ray.
 */
#include "engine/physics/HeightField.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <glm/geometric.hpp>

#include "engine/physics/ClosestPoint.h"

namespace eng {

namespace {

// Walks the cells (size `size`, indices i0..i1 × j0..j1 inclusive) that the ray crosses
// between ta and tb, in order along the ray; `visit(i, j, ca, cb)` returns true to stop.
template <class F>
bool walkGrid(glm::vec3 o, glm::vec3 d, float ta, float tb, float size, int i0, int i1, int j0, int j1, F&& visit) {
    const glm::vec3 p = o + d * ta;
    // Rounding can put the entry point just outside the range, so the first cell is clamped into
    // it.
    int i = std::clamp(static_cast<int>(std::floor(p.x / size)), i0, i1);
    int j = std::clamp(static_cast<int>(std::floor(p.z / size)), j0, j1);
    const int si = d.x > 0.0f ? 1 : (d.x < 0.0f ? -1 : 0);
    const int sj = d.z > 0.0f ? 1 : (d.z < 0.0f ? -1 : 0);
    const float invX = si != 0 ? 1.0f / d.x : 0.0f;
    const float invZ = sj != 0 ? 1.0f / d.z : 0.0f;
    float t = ta;
    for (;;) {
        // Worked from the cell index each time rather than summed up, so rounding does not build
        // up along a long ray. An axis the ray does not move along gives infinity and is never
        // stepped.
        const float tx = si > 0   ? (static_cast<float>(i + 1) * size - o.x) * invX
                         : si < 0 ? (static_cast<float>(i) * size - o.x) * invX
                                  : INFINITY;
        const float tz = sj > 0   ? (static_cast<float>(j + 1) * size - o.z) * invZ
                         : sj < 0 ? (static_cast<float>(j) * size - o.z) * invZ
                                  : INFINITY;
        // Never less than t, so rounding cannot make an interval run backwards. Neighbouring
        // intervals share their end value, which leaves no gap between cells.
        const float tEnd = std::max(t, std::min({tx, tz, tb}));
        if (visit(i, j, t, tEnd)) return true;
        if (tEnd >= tb) return false;
        if (tx <= tz)
            i += si;
        else
            j += sj;
        if (i < i0 || i > i1 || j < j0 || j > j1) return false;
        t = tEnd;
    }
}

// Slab clip of the ray against an axis-aligned box; false when it misses.
bool clipToBox(glm::vec3 o, glm::vec3 d, glm::vec3 lo, glm::vec3 hi, float& t0, float& t1) {
    for (int k = 0; k < 3; ++k) {
        // A ray parallel to this slab is either inside it for its whole length or misses; dividing
        // by zero here could yield NaN.
        if (d[k] == 0.0f) {
            if (o[k] < lo[k] || o[k] > hi[k]) return false;
            continue;
        }
        const float inv = 1.0f / d[k];
        float a = (lo[k] - o[k]) * inv, b = (hi[k] - o[k]) * inv;
        if (a > b) std::swap(a, b);
        // t0 and t1 are narrowed from the values passed in, so the caller's distance limits hold
        // as well.
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace

HeightField::HeightField() { setFlat(2, 2, 1.0f); }

HeightField::HeightField(int samplesX, int samplesZ, float spacing, std::vector<float> heights) {
    std::ostringstream fault;
    if (samplesX < 2 || samplesZ < 2) {
        fault << "height field needs at least 2 x 2 samples, got " << samplesX << " x " << samplesZ;
    } else if (!(spacing > 0.0f) || !std::isfinite(spacing)) {
        // Written as a negation so that NaN is rejected too.
        fault << "height field spacing must be positive, got " << spacing;
    } else if (heights.size() != static_cast<std::size_t>(samplesX) * static_cast<std::size_t>(samplesZ)) {
        fault << "height field of " << samplesX << " x " << samplesZ << " samples got " << heights.size() << " heights";
    } else {
        auto bad = std::find_if(heights.begin(), heights.end(), [](float h) { return !std::isfinite(h); });
        if (bad != heights.end()) {
            // Heights are stored row by row along x: with 4 samples in x, index 6 is sample (2,
            // 1).
            const auto k = static_cast<int>(bad - heights.begin());
            fault << "height field sample (" << k % samplesX << ", " << k / samplesX << ") is not a finite height";
        }
    }
    error_ = fault.str();
    if (!error_.empty()) {
        error_ += "; using a flat field instead";
        // A wrong height count or a height that is not finite still keeps the requested footprint.
        const bool sizeOk = samplesX >= 2 && samplesZ >= 2 && spacing > 0.0f && std::isfinite(spacing);
        setFlat(sizeOk ? samplesX : 2, sizeOk ? samplesZ : 2, sizeOk ? spacing : 1.0f);
        return;
    }
    nx_ = samplesX;
    nz_ = samplesZ;
    spacing_ = spacing;
    heights_ = std::move(heights);
    buildBlocks();
}

void HeightField::setFlat(int samplesX, int samplesZ, float spacing) {
    nx_ = samplesX;
    nz_ = samplesZ;
    spacing_ = spacing;
    heights_.assign(static_cast<std::size_t>(nx_) * nz_, 0.0f);
    buildBlocks();
}

// Needs the sample counts and heights in place, with at least 2 samples a side.
void HeightField::buildBlocks() {
    const auto [lo, hi] = std::minmax_element(heights_.begin(), heights_.end());
    minHeight_ = *lo;
    maxHeight_ = *hi;
    // The number of cells, nx_ - 1, divided by kBlock and rounded up: 17 samples make 1 block, 18
    // make 2.
    blocksX_ = (nx_ - 2) / kBlock + 1;
    blocksZ_ = (nz_ - 2) / kBlock + 1;
    blockMin_.assign(static_cast<std::size_t>(blocksX_) * blocksZ_, INFINITY);
    blockMax_.assign(blockMin_.size(), -INFINITY);
    for (int bj = 0; bj < blocksZ_; ++bj) {
        for (int bi = 0; bi < blocksX_; ++bi) {
            const std::size_t b = static_cast<std::size_t>(bj) * blocksX_ + bi;
            // The upper end is inclusive because a block's last cells use the samples on its far
            // edge, which the next block shares.
            for (int j = bj * kBlock; j <= std::min((bj + 1) * kBlock, nz_ - 1); ++j) {
                for (int i = bi * kBlock; i <= std::min((bi + 1) * kBlock, nx_ - 1); ++i) {
                    blockMin_[b] = std::min(blockMin_[b], sample(i, j));
                    blockMax_[b] = std::max(blockMax_[b], sample(i, j));
                }
            }
        }
    }
}

Bounds HeightField::localBounds() const { return {{0.0f, minHeight_, 0.0f}, {width(), maxHeight_, depth()}}; }

bool HeightField::surfaceAt(float x, float z, float& height, glm::vec3* normal) const {
    if (!(x >= 0.0f && x <= width() && z >= 0.0f && z <= depth())) return false;
    const float fx = x / spacing_, fz = z / spacing_;
    // At the far edge the index would fall past the last cell. With 3 samples at spacing 1, x = 2
    // gives cell 1 with u = 1.
    const int i = std::clamp(static_cast<int>(fx), 0, nx_ - 2);
    const int j = std::clamp(static_cast<int>(fz), 0, nz_ - 2);
    const float u = fx - static_cast<float>(i), v = fz - static_cast<float>(j);
    const float h00 = sample(i, j), h10 = sample(i + 1, j), h01 = sample(i, j + 1), h11 = sample(i + 1, j + 1);
    float gx, gz;
    // Picks the triangle on the point's side of the diagonal; gx and gz are its height changes
    // across one cell. With h00 = 0, h10 = 1, h11 = 3, the point u = 0.5, v = 0.25 has height 0.5
    // + 0.5 = 1.
    if (u >= v) {
        gx = h10 - h00;
        gz = h11 - h10;
    } else {
        gx = h11 - h01;
        gz = h01 - h00;
    }
    height = h00 + gx * u + gz * v;
    if (normal) *normal = glm::normalize(glm::vec3(-gx / spacing_, 1.0f, -gz / spacing_));
    return true;
}

bool HeightField::raycast(glm::vec3 o, glm::vec3 d, float maxDistance, ShapeHit& hit) const {
    bool above = true;
    float h;
    if (surfaceAt(o.x, o.z, h)) {
        if (o.y < h) return false;  // starts under the surface
    } else {
        above = false;  // decided at the entry point below
    }
    float t0 = 0.0f, t1 = maxDistance;
    if (!clipToBox(o, d, {0.0f, minHeight_, 0.0f}, {width(), maxHeight_, depth()}, t0, t1)) return false;
    if (!above) {
        const glm::vec3 p = o + d * t0;
        // Clamped because surfaceAt leaves h unset for a point that rounding put outside the grid.
        surfaceAt(std::clamp(p.x, 0.0f, width()), std::clamp(p.z, 0.0f, depth()), h);
        above = p.y >= h;
    }
    const float blockSize = spacing_ * static_cast<float>(kBlock);
    return walkGrid(o, d, t0, t1, blockSize, 0, blocksX_ - 1, 0, blocksZ_ - 1,
                    [&](int bi, int bj, float ta, float tb) { return marchBlock(bi, bj, ta, tb, o, d, above, hit); });
}

bool HeightField::marchBlock(int bi, int bj, float ta, float tb, glm::vec3 o, glm::vec3 d, bool& above,
                             ShapeHit& hit) const {
    const std::size_t b = static_cast<std::size_t>(bj) * blocksX_ + bi;
    const float ya = o.y + ta * d.y, yb = o.y + tb * d.y;
    // Height is linear along the ray, so its two end values bound it over the whole block. The
    // flag must still be set on a skip, as the next block relies on it.
    if (std::min(ya, yb) > blockMax_[b]) {
        above = true;
        return false;
    }
    if (std::max(ya, yb) < blockMin_[b]) {
        above = false;
        return false;
    }
    const int i0 = bi * kBlock, j0 = bj * kBlock;
    // Last cell, not last sample: with 18 samples, block 1 holds only cell 16.
    const int i1 = std::min(i0 + kBlock, nx_ - 1) - 1, j1 = std::min(j0 + kBlock, nz_ - 1) - 1;
    return walkGrid(o, d, ta, tb, spacing_, i0, i1, j0, j1,
                    [&](int i, int j, float ca, float cb) { return marchCell(i, j, ca, cb, o, d, above, hit); });
}

bool HeightField::marchCell(int i, int j, float ta, float tb, glm::vec3 o, glm::vec3 d, bool& above,
                            ShapeHit& hit) const {
    const float h00 = sample(i, j), h10 = sample(i + 1, j), h01 = sample(i, j + 1), h11 = sample(i + 1, j + 1);
    const float ya = o.y + ta * d.y, yb = o.y + tb * d.y;
    if (std::min(ya, yb) > std::max({h00, h10, h01, h11})) {
        above = true;
        return false;
    }
    if (std::max(ya, yb) < std::min({h00, h10, h01, h11})) {
        above = false;
        return false;
    }
    const float s = spacing_;
    const auto fi = static_cast<float>(i), fj = static_cast<float>(j);
    // The diagonal u = v splits the cell into two planes.
    float tm = tb;
    const float dd = d.x - d.z;
    if (dd != 0.0f) {
        // Where x - z along the ray equals the diagonal's value. In cell (0, 0), a ray from x = 0,
        // z = 0.25 along +x crosses at 0.25.
        const float td = ((fi - fj) * s - (o.x - o.z)) / dd;
        if (td > ta && td < tb) tm = td;
    }
    for (int piece = 0; piece < (tm < tb ? 2 : 1); ++piece) {
        const float pa = piece == 0 ? ta : tm, pb = piece == 0 ? tm : tb;
        const float mid = 0.5f * (pa + pb);
        // Tested at the middle of the piece, since its ends may lie on the diagonal, where
        // rounding could pick either triangle.
        const bool lower = (o.x + mid * d.x) / s - fi >= (o.z + mid * d.z) / s - fj;
        const float gx = lower ? h10 - h00 : h11 - h01;
        const float gz = lower ? h11 - h10 : h01 - h00;
        auto heightAbove = [&](float t) {
            const float u = (o.x + t * d.x) / s - fi, v = (o.z + t * d.z) / s - fj;
            return (o.y + t * d.y) - (h00 + gx * u + gz * v);
        };
        const float fb = heightAbove(pb);
        // Only a change from above to under counts as a hit, so a ray coming up out of the ground
        // passes through.
        if (above && fb <= 0.0f) {
            const float fa = heightAbove(pa);
            // Linear crossing point: fa = 3 and fb = -1 give 0.75 of the piece. If rounding puts
            // the start at or under the plane although the flag says above, the hit is at the
            // start.
            const float frac = fa > 0.0f ? fa / (fa - fb) : 0.0f;
            hit.distance = pa + (pb - pa) * frac;
            hit.normal = glm::normalize(glm::vec3(-gx / s, 1.0f, -gz / s));
            return true;
        }
        above = fb > 0.0f;
    }
    return false;
}

bool HeightField::overlapsSphere(glm::vec3 c, float r) const {
    if (c.y - r > maxHeight_) return false;
    float h;
    // A centre deep in the ground may be further than r from every triangle, so it is tested
    // first.
    if (surfaceAt(c.x, c.z, h) && c.y <= h) return true;
    bool touched = false;
    forEachTriangle(Bounds{c - glm::vec3(r), c + glm::vec3(r)}, [&](glm::vec3 a, glm::vec3 b, glm::vec3 e) {
        const glm::vec3 q = closestOnTriangle(c, a, b, e) - c;
        // Returning true ends the walk, so touched keeps the result of the last triangle tested,
        // or false if none was visited.
        touched = glm::dot(q, q) <= r * r;
        return touched;
    });
    return touched;
}

}  // namespace eng
