#pragma once
// A ground surface given as a grid of heights: a terrain.
//
// Samples are `spacing` metres apart; sample (i, j) lies at local (i × spacing, height, j ×
// spacing), i along x and j along z, with heights[j × samplesX + i] in metres relative to the
// field's origin. Each cell is split into two triangles along its diagonal from (i, j) to
// (i + 1, j + 1). The solid is everything under the surface over the grid; rays only ever enter
// it through the top surface, and a ray that starts under the surface ignores the field.
//
// Ray casts march the cells the ray crosses, skipping blocks of cells that lie wholly under the
// ray. The sign of the ray's height above the surface is carried from cell to cell, so a ray can
// never slip through the seam between two cells.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/Bounds.h"
#include "engine/physics/ShapeHit.h"

namespace eng {

class HeightField {
public:
    // A flat 2 × 2 sample field of height 0.
    HeightField();
    // Bad input (fewer than 2 samples a side, a height count that does not match, a spacing that
    // is not positive, a height that is not finite) leaves a flat field of the given footprint
    // (or 1 m when there is none) and describes the fault in `error()`.
    HeightField(int samplesX, int samplesZ, float spacing, std::vector<float> heights);

    const std::string& error() const { return error_; }
    int samplesX() const { return nx_; }
    int samplesZ() const { return nz_; }
    float spacing() const { return spacing_; }
    float sample(int i, int j) const { return heights_[static_cast<std::size_t>(j) * nx_ + i]; }
    // Extent: x in [0, width], z in [0, depth], y between the lowest and highest sample.
    float width() const { return static_cast<float>(nx_ - 1) * spacing_; }
    float depth() const { return static_cast<float>(nz_ - 1) * spacing_; }
    Bounds localBounds() const;

    // Surface height and upward normal at local (x, z); false outside the grid.
    bool surfaceAt(float x, float z, float& height, glm::vec3* normal = nullptr) const;

    // Ray in local coordinates (unit direction). False when it misses within maxDistance or
    // starts under the surface.
    bool raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, ShapeHit& hit) const;
    // Whether a sphere (local centre) touches the surface or has its centre under it.
    bool overlapsSphere(glm::vec3 centre, float radius) const;
    // Calls `visit` with the corners (local) of every triangle whose cell meets the x/z range of
    // `area`; stops early when `visit` returns true, and returns whether it did.
    template <class Visit>
    bool forEachTriangle(const Bounds& area, Visit&& visit) const;

private:
    static constexpr int kBlock = 16;  // cells a side per skip block

    void buildBlocks();
    void setFlat(int samplesX, int samplesZ, float spacing);
    bool marchBlock(int bi, int bj, float ta, float tb, glm::vec3 o, glm::vec3 d, bool& above, ShapeHit& hit) const;
    bool marchCell(int i, int j, float ta, float tb, glm::vec3 o, glm::vec3 d, bool& above, ShapeHit& hit) const;

    int nx_ = 2, nz_ = 2;
    float spacing_ = 1.0f;
    std::vector<float> heights_;
    float minHeight_ = 0.0f, maxHeight_ = 0.0f;
    int blocksX_ = 1, blocksZ_ = 1;
    std::vector<float> blockMin_, blockMax_;
    std::string error_;
};

template <class Visit>
bool HeightField::forEachTriangle(const Bounds& area, Visit&& visit) const {
    if (area.max.x < 0.0f || area.min.x > width() || area.max.z < 0.0f || area.min.z > depth()) return false;
    if (area.min.y > maxHeight_) return false;
    const int i0 = std::clamp(static_cast<int>(std::floor(area.min.x / spacing_)), 0, nx_ - 2);
    const int i1 = std::clamp(static_cast<int>(std::floor(area.max.x / spacing_)), 0, nx_ - 2);
    const int j0 = std::clamp(static_cast<int>(std::floor(area.min.z / spacing_)), 0, nz_ - 2);
    const int j1 = std::clamp(static_cast<int>(std::floor(area.max.z / spacing_)), 0, nz_ - 2);
    for (int j = j0; j <= j1; ++j) {
        for (int i = i0; i <= i1; ++i) {
            const float x0 = static_cast<float>(i) * spacing_, x1 = static_cast<float>(i + 1) * spacing_;
            const float z0 = static_cast<float>(j) * spacing_, z1 = static_cast<float>(j + 1) * spacing_;
            const glm::vec3 p00(x0, sample(i, j), z0), p10(x1, sample(i + 1, j), z0);
            const glm::vec3 p01(x0, sample(i, j + 1), z1), p11(x1, sample(i + 1, j + 1), z1);
            if (std::max({p00.y, p10.y, p01.y, p11.y}) < area.min.y) continue;
            if (visit(p00, p10, p11) || visit(p00, p11, p01)) return true;
        }
    }
    return false;
}

}  // namespace eng
