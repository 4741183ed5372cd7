/*
 * Builds meshes as lists of transformed, coloured primitives and keeps them in a library by name.
 * Mesh::add appends a part and can file its index under a region, from which regionBounds later
 * works out a box. The between function gives the matrix that stretches a shape from one point to
 * another, and partBounds holds the extents of the primitives that the placements depend on. The
 * library's constructor fills it with the built-in shapes, and its add refreshes a mesh's bounds
 * before storing it.
 */
#include "engine/render/MeshLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace eng {
namespace {

// The position is where the shape's own origin lands: the middle of a box or sphere, but the foot
// of a cylinder or cone. The scale is a full size for boxes and a radius for round shapes.
glm::mat4 at(glm::vec3 position, glm::vec3 scale) {
    return glm::scale(glm::translate(glm::mat4(1.0f), position), scale);
}

Mesh single(Primitive shape, glm::vec3 scale) {
    Mesh m;
    m.add(shape, glm::scale(glm::mat4(1.0f), scale), glm::vec4(1.0f));
    return m;
}

const glm::vec4 kBark{0.36f, 0.25f, 0.15f, 1.0f};
const glm::vec4 kPale{0.85f, 0.83f, 0.78f, 1.0f};
const glm::vec4 kNeedles{0.13f, 0.30f, 0.14f, 1.0f};
const glm::vec4 kLeaves{0.22f, 0.42f, 0.16f, 1.0f};
const glm::vec4 kBirch{0.40f, 0.55f, 0.20f, 1.0f};
const glm::vec4 kStone{0.47f, 0.46f, 0.43f, 1.0f};
const glm::vec4 kMoss{0.36f, 0.42f, 0.30f, 1.0f};

// Trees stand on y = 0 in a unit box: the content's size gives the crown's width and the height.
Mesh pine() {
    Mesh m;
    m.add(Primitive::Cylinder, at({0, 0, 0}, {0.06f, 0.45f, 0.06f}), kBark);
    // The three cones overlap, from 0.22 to 0.67, 0.48 to 0.84 and 0.72 to 1.0, so no gap shows
    // and the top meets the unit height. The lowest has radius 0.5, which fills the unit width.
    m.add(Primitive::Cone, at({0, 0.22f, 0}, {0.5f, 0.45f, 0.5f}), kNeedles);
    // The factors brighten the upper tiers; the fourth stays 1 to leave alpha alone.
    m.add(Primitive::Cone, at({0, 0.48f, 0}, {0.38f, 0.36f, 0.38f}), kNeedles * glm::vec4(1.1f, 1.1f, 1.1f, 1.0f));
    m.add(Primitive::Cone, at({0, 0.72f, 0}, {0.24f, 0.28f, 0.24f}), kNeedles * glm::vec4(1.2f, 1.2f, 1.2f, 1.0f));
    return m;
}

Mesh broad() {
    Mesh m;
    m.add(Primitive::Cylinder, at({0, 0, 0}, {0.07f, 0.6f, 0.07f}), kBark);
    m.add(Primitive::Sphere, at({0, 0.62f, 0}, {0.42f, 0.3f, 0.42f}), kLeaves);
    m.add(Primitive::Sphere, at({0.18f, 0.76f, 0.08f}, {0.28f, 0.22f, 0.28f}),
          kLeaves * glm::vec4(1.15f, 1.15f, 1.1f, 1));
    // This ball sets the tree's height: 0.8 plus a radius of 0.2 gives exactly 1.
    m.add(Primitive::Sphere, at({-0.16f, 0.8f, -0.1f}, {0.26f, 0.2f, 0.26f}),
          kLeaves * glm::vec4(0.9f, 0.95f, 0.9f, 1));
    return m;
}

Mesh birch() {
    Mesh m;
    m.add(Primitive::Cylinder, at({0, 0, 0}, {0.045f, 0.7f, 0.045f}), kPale);
    m.add(Primitive::Sphere, at({0, 0.7f, 0}, {0.3f, 0.3f, 0.3f}), kBirch);
    m.add(Primitive::Sphere, at({0.05f, 0.45f, 0.0f}, {0.25f, 0.17f, 0.25f}), kBirch * glm::vec4(0.9f, 0.9f, 0.9f, 1));
    return m;
}

Mesh rock() {
    // a boulder of a few turned blocks: a dozen triangles each
    Mesh m;
    // The turn is applied to the unit box before the uneven scale, which skews the block so that
    // its corners are no longer square.
    m.add(Primitive::Box, glm::rotate(at({0, 0.4f, 0}, {0.9f, 0.8f, 0.85f}), 0.4f, {0.3f, 1.0f, 0.2f}), kStone);
    m.add(Primitive::Box, glm::rotate(at({0.15f, 0.25f, 0.1f}, {0.7f, 0.5f, 0.75f}), -0.5f, {0.2f, 1.0f, -0.3f}),
          kStone * glm::vec4(0.9f, 0.9f, 0.9f, 1));
    m.add(Primitive::Box, glm::rotate(at({-0.05f, 0.78f, 0.0f}, {0.5f, 0.2f, 0.5f}), 0.8f, {0, 1, 0}), kMoss);
    return m;
}

Mesh slab() {
    Mesh m;
    m.add(Primitive::Box, at({0, 0.4f, 0}, {1.0f, 0.8f, 1.0f}), kStone);
    // Unlike the rock's blocks, this one is scaled before it is turned, so it stays a true box. It
    // spans y from 0.6 to 1.0, sunk 0.2 into the slab below.
    m.add(Primitive::Box,
          glm::rotate(at({0.1f, 0.8f, 0.05f}, {1.0f, 1.0f, 1.0f}), 0.5f, {0, 1, 0}) *
              glm::scale(glm::mat4(1.0f), {0.7f, 0.4f, 0.7f}),
          kStone * glm::vec4(1.08f, 1.08f, 1.05f, 1));
    return m;
}

// One unit long and one wide, centred on the origin and pointing along +z.
Mesh bullet() {
    Mesh m;
    const glm::vec4 copper{0.72f, 0.42f, 0.22f, 1.0f};
    m.add(Primitive::Cylinder, between({0, 0, -0.5f}, {0, 0, 0.3f}, 1.0f), copper);
    m.add(Primitive::Cone, between({0, 0, 0.3f}, {0, 0, 0.5f}, 1.0f), copper);
    return m;
}

Mesh cloud() {
    Mesh m;
    // Each entry packs a position in xyz and a size in w. The first puff's 0.5 becomes radii of
    // 0.5, 0.175 and 0.35, a flattened ball.
    static const std::array<glm::vec4, 4> kPuffs = {glm::vec4(0, 0, 0, 0.5f), glm::vec4(-0.3f, -0.05f, 0.1f, 0.32f),
                                                    glm::vec4(0.32f, -0.06f, -0.08f, 0.3f),
                                                    glm::vec4(0.1f, 0.08f, 0.12f, 0.28f)};
    for (const glm::vec4& p : kPuffs)
        m.add(Primitive::Sphere, at(glm::vec3(p), {p.w, 0.35f * p.w, 0.7f * p.w}), glm::vec4(1));
    return m;
}

}  // namespace

// Returns the first match, or -1, the same number that parts without a bone carry.
int Mesh::boneIndex(std::string_view name) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void Mesh::add(Primitive shape, const glm::mat4& local, glm::vec4 color, int bone, std::string_view region) {
    if (!region.empty()) {
        auto it = regions.find(region);
        if (it == regions.end()) it = regions.emplace(std::string(region), std::vector<std::size_t>{}).first;
        // Records the index the part is about to get, so this must come before the push below.
        // Regions hold indices, so removing or reordering parts would break them.
        it->second.push_back(parts.size());
    }
    parts.push_back({shape, local, color, bone});
}

// Transforms the eight corners of the shape's own box and takes their extremes. For a turned round
// shape the result can be larger than the shape itself.
void partBounds(const MeshPart& part, glm::vec3& low, glm::vec3& high) {
    const bool centred = part.shape == Primitive::Box;
    // Boxes are centred with half size 0.5 and spheres have radius 1; the other shapes have radius
    // 1 and run from y = 0 to y = 1.
    const glm::vec3 lo =
        centred ? glm::vec3(-0.5f) : glm::vec3(-1.0f, part.shape == Primitive::Sphere ? -1.0f : 0.0f, -1.0f);
    const glm::vec3 hi = centred ? glm::vec3(0.5f) : glm::vec3(1.0f);
    low = glm::vec3(1e30f);
    high = glm::vec3(-1e30f);
    for (int c = 0; c < 8; ++c) {
        // The bits of c pick the corner: c = 5 takes high x, low y and high z.
        const glm::vec3 corner((c & 1) ? hi.x : lo.x, (c & 2) ? hi.y : lo.y, (c & 4) ? hi.z : lo.z);
        const glm::vec3 p(part.local * glm::vec4(corner, 1.0f));
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
}

// Gives the region's extent as built, before any bone moves it. When the region is unknown or
// empty, lo and hi are left untouched.
bool Mesh::regionBounds(std::string_view region, glm::vec3& lo, glm::vec3& hi) const {
    auto it = regions.find(region);
    if (it == regions.end() || it->second.empty()) return false;
    lo = glm::vec3(1e30f);
    hi = glm::vec3(-1e30f);
    for (std::size_t i : it->second) {
        glm::vec3 l, h;
        partBounds(parts[i], l, h);
        lo = glm::min(lo, l);
        hi = glm::max(hi, h);
    }
    return true;
}

void Mesh::updateBounds() {
    low = glm::vec3(1e30f);
    high = glm::vec3(-1e30f);
    for (const MeshPart& p : parts) {
        glm::vec3 l, h;
        partBounds(p, l, h);
        low = glm::min(low, l);
        high = glm::max(high, h);
    }
    // Without parts the inverted starting values would remain, so an empty mesh gets a zero-sized
    // box at the origin.
    if (parts.empty()) low = high = glm::vec3(0.0f);
}

glm::mat4 between(glm::vec3 a, glm::vec3 b, float width) {
    const glm::vec3 axis = b - a;
    const float length = glm::length(axis);
    // Points that nearly coincide have no usable direction; up is taken instead of dividing by a
    // length close to zero.
    const glm::vec3 y = length > 1e-6f ? axis / length : glm::vec3(0, 1, 0);
    // The helper must not be parallel to the axis, or the cross product would vanish and normalize
    // would yield NaN. Steep axes therefore switch to x.
    const glm::vec3 helper = std::abs(y.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 x = glm::normalize(glm::cross(helper, y));
    const glm::vec3 z = glm::cross(x, y);
    const float r = 0.5f * width;
    // Columns are the images of the axes: y = 0 lands on a and y = 1 on b, with radius 1 becoming
    // half the width. From z = -0.5 to 0.3 at width 1, the y column is (0, 0, 0.8).
    return {glm::vec4(x * r, 0.0f), glm::vec4(y * length, 0.0f), glm::vec4(z * r, 0.0f), glm::vec4(a, 1.0f)};
}

MeshLibrary& MeshLibrary::global() {
    // Built on the first call and shared from then on.
    static MeshLibrary library;
    return library;
}

MeshLibrary::MeshLibrary() {
    add("box", single(Primitive::Box, glm::vec3(1.0f)));
    // Radius 0.5 gives the round shapes the same unit width as the box.
    add("sphere", single(Primitive::Sphere, glm::vec3(0.5f)));
    add("cylinder", single(Primitive::Cylinder, {0.5f, 1.0f, 0.5f}));
    add("cone", single(Primitive::Cone, {0.5f, 1.0f, 0.5f}));
    add("particle", single(Primitive::Box, glm::vec3(1.0f)));
    add("tree-pine", pine());
    add("tree-broad", broad());
    add("tree-birch", birch());
    add("rock", rock());
    add("rock-slab", slab());
    add("bullet", bullet());
    add("casing", [] {
        Mesh m;
        m.add(Primitive::Cylinder, between({0, 0, -0.5f}, {0, 0, 0.5f}, 1.0f), {0.80f, 0.62f, 0.25f, 1.0f});
        return m;
    }());
    add("cloud", cloud());
}

const Mesh* MeshLibrary::find(std::string_view name) const {
    auto it = meshes_.find(name);
    return it == meshes_.end() ? nullptr : &it->second;
}

// Replaces any mesh of that name. Bounds are recomputed here, so callers may add parts without
// calling updateBounds themselves.
void MeshLibrary::add(const std::string& name, Mesh mesh) {
    mesh.updateBounds();
    meshes_[name] = std::move(mesh);
}

}  // namespace eng
