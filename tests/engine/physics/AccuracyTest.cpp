// Single-precision queries against a double-precision reference on the island scene.
//
// Sniper shots at zone colliders a few centimetres across from up to a kilometre away, rays that
// graze colliders within millimetres, rays skimming the terrain, and bullet casts that start
// inside an animal. The reference is written independently of the engine's forms (plain
// quadratics, slabs and triangle tests in double precision, every collider tested).
//
// A hit is false when its point lies more than 1 mm off the collider it names, or when nothing
// lies within 1 mm of the ray that near. A hit is missed when the ray passes at least 1 mm
// inside a collider and the query does not report it (or reports something farther).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "tests/engine/physics/IslandScene.h"

namespace {

using dvec3 = glm::dvec3;
// Serves three ends in the test: the amount by which shapes are grown and shrunk, the slack on hit
// distances and ray lengths, and how far a reported point may lie off its collider.
constexpr double kTolerance = 1e-3;  // 1 mm

// A double-precision copy of an engine shape. Which fields mean something depends on `type`. For a
// height field `c` is the grid's low x, z corner and its base height, not its middle, and `field`
// is borrowed.
struct RefShape {
    eng::ShapeType type;
    dvec3 c{0.0};
    double r = 0;
    dvec3 half{0.0};
    dvec3 axis{0.0};  // capsule half axis
    glm::dmat3 axes{1.0};
    const eng::HeightField* field = nullptr;
};

// Widening float to double is exact, so the reference measures the very shape the engine holds and
// adds no rounding of its own.
RefShape refOf(const eng::Shape& s) {
    RefShape r;
    r.type = s.type;
    r.c = dvec3(s.centre);
    r.r = s.radius;
    r.half = dvec3(s.halfExtents);
    r.axis = dvec3(s.halfAxis);
    r.axes = glm::dmat3(s.axes);
    r.field = s.field;
    return r;
}

double sample(const RefShape& s, int i, int j) { return static_cast<double>(s.field->sample(i, j)) + s.c.y; }

// The lift is vertical, not along the surface normal: on a 45 degree slope a lift of 1 mm moves
// the surface only about 0.7 mm sideways to itself.
dvec3 corner(const RefShape& s, int i, int j, double lift) {
    const double sp = s.field->spacing();
    return {s.c.x + i * sp, sample(s, i, j) + lift, s.c.z + j * sp};
}

// Height of the (lifted) field at world x, z; false outside the grid.
bool fieldHeight(const RefShape& s, double x, double z, double& h) {
    const double sp = s.field->spacing();
    const double fx = (x - s.c.x) / sp, fz = (z - s.c.z) / sp;
    if (fx < 0 || fz < 0 || fx > s.field->samplesX() - 1 || fz > s.field->samplesZ() - 1) return false;
    // The far edge belongs to the last cell. With 5 samples, fx = 4 gives i = 3 and u = 1, where i
    // = 4 would read a sixth sample.
    const int i = std::min(static_cast<int>(fx), s.field->samplesX() - 2);
    const int j = std::min(static_cast<int>(fz), s.field->samplesZ() - 2);
    const double u = fx - i, v = fz - j;
    const double h00 = sample(s, i, j), h10 = sample(s, i + 1, j), h01 = sample(s, i, j + 1),
                 h11 = sample(s, i + 1, j + 1);
    // The cell is split along the diagonal from h00 to h11, the same split fieldEntry and
    // signedDistance use; all three must agree. With h00 = 0, h10 = 1, h11 = 3, u = 0.75 and v =
    // 0.25 the first triangle gives 0 + 0.75 + 0.5 = 1.25.
    h = u >= v ? h00 + (h10 - h00) * u + (h11 - h10) * v : h00 + (h01 - h00) * v + (h11 - h01) * u;
    return true;
}

// Needs a unit `d`, since the quadratic's leading coefficient is taken as 1. A sphere of radius 1
// centred 10 m ahead gives b = -10, cc = 99, disc = 1 and t = 9. Only the nearer root is looked
// at, so a start inside yields nothing.
std::optional<double> sphereEntry(dvec3 c, double r, dvec3 o, dvec3 d) {
    const dvec3 m = o - c;
    const double b = glm::dot(m, d), cc = glm::dot(m, m) - r * r;
    const double disc = b * b - cc;
    // Shrinking can take a tiny radius to zero or below; squaring would hide the sign, so it is
    // refused here.
    if (disc < 0 || r <= 0) return std::nullopt;
    const double t = -b - std::sqrt(disc);
    if (t < 0) return std::nullopt;
    return t;
}

// Möller–Trumbore, upward-facing side only.
std::optional<double> triangleEntry(dvec3 a, dvec3 b, dvec3 c, dvec3 o, dvec3 d) {
    const dvec3 e1 = b - a, e2 = c - a;
    const dvec3 n = glm::cross(e1, e2);
    // The sign of n.y turns the normal upward whatever the winding. A ray coming from below, or
    // running parallel to the triangle, passes without a hit.
    if (glm::dot(n, d) * (n.y > 0 ? 1 : -1) >= 0) return std::nullopt;
    const dvec3 p = glm::cross(d, e2);
    const double det = glm::dot(e1, p);
    // Guards the divisions below against zero. It is no tolerance: triangles seen almost edge-on
    // still go through.
    if (std::fabs(det) < 1e-300) return std::nullopt;
    const dvec3 s = o - a;
    const double u = glm::dot(s, p) / det;
    // Edges count as inside, here and for v, so a ray exactly on the diagonal two triangles share
    // is not refused by both.
    if (u < 0 || u > 1) return std::nullopt;
    const dvec3 q = glm::cross(s, e1);
    const double v = glm::dot(d, q) / det;
    if (v < 0 || u + v > 1) return std::nullopt;
    const double t = glm::dot(e2, q) / det;
    if (t < 0) return std::nullopt;
    return t;
}

std::optional<double> fieldEntry(const RefShape& s, dvec3 o, dvec3 d, double lift, double length) {
    // Walk the cells under the ray's shadow in order; the first cell with a hit holds the answer.
    const double sp = s.field->spacing();
    const int nx = s.field->samplesX() - 1, nz = s.field->samplesZ() - 1;
    // Relative to the grid corner, for the x and z walk only; heights below stay in world space,
    // as sample() and corner() give them.
    const dvec3 lo = o - s.c;
    double t = 0;
    // Clip to the grid footprint.
    double t1 = length;
    for (int k : {0, 2}) {
        const double size = (k == 0 ? nx : nz) * sp;
        // A ray that doesn't move along this axis would divide by zero, so it is either within the
        // strip for its whole length or never over the grid.
        if (d[k] == 0) {
            if (lo[k] < 0 || lo[k] > size) return std::nullopt;
            continue;
        }
        double a = (0 - lo[k]) / d[k], b = (size - lo[k]) / d[k];
        if (a > b) std::swap(a, b);
        t = std::max(t, a);
        t1 = std::min(t1, b);
    }
    if (t > t1) return std::nullopt;
    const dvec3 p = lo + d * t;
    // A ray entering over the far edge of a 4-cell row gets p.x / sp = 4, which must start in cell
    // 3. The clamp also absorbs rounding just below 0.
    int i = std::clamp(static_cast<int>(std::floor(p.x / sp)), 0, nx - 1);
    int j = std::clamp(static_cast<int>(std::floor(p.z / sp)), 0, nz - 1);
    while (i >= 0 && j >= 0 && i < nx && j < nz) {
        // Distance along the ray to the cell's next x border, infinite if x never changes. With sp
        // = 1, i = 2, lo.x = 2.75 and d.x = -0.5 it is (2 - 2.75) / -0.5 = 1.5. It is worked out
        // from the cell index each time, so errors don't add up along a long walk.
        const double tx = d.x > 0 ? ((i + 1) * sp - lo.x) / d.x : d.x < 0 ? (i * sp - lo.x) / d.x : INFINITY;
        const double tz = d.z > 0 ? ((j + 1) * sp - lo.z) / d.z : d.z < 0 ? (j * sp - lo.z) / d.z : INFINITY;
        const double tEnd = std::min({tx, tz, t1});
        // A straight ray is lowest at one end of its stretch over the cell, so comparing the two
        // ends is enough.
        const double yMin = std::min(o.y + d.y * t, o.y + d.y * tEnd);
        const double top =
            std::max({sample(s, i, j), sample(s, i + 1, j), sample(s, i, j + 1), sample(s, i + 1, j + 1)}) + lift;
        // Skips cells the ray passes wholly above. The small slack keeps rounding from dropping a
        // grazed cell; the triangle tests still decide.
        if (yMin <= top + 1e-9) {
            std::optional<double> best;
            const dvec3 p00 = corner(s, i, j, lift), p10 = corner(s, i + 1, j, lift), p01 = corner(s, i, j + 1, lift),
                        p11 = corner(s, i + 1, j + 1, lift);
            for (auto hit : {triangleEntry(p00, p10, p11, o, d), triangleEntry(p00, p11, p01, o, d)}) {
                if (hit && *hit <= length && (!best || *hit < *best)) best = hit;
            }
            if (best) return best;
        }
        // Also ends the walk for a vertical ray without a length limit: tx, tz and t1 are all
        // infinite, and its one cell has been tested.
        if (tEnd >= t1) break;
        // When the ray crosses a cell corner, x steps first; the next turn then has tz equal to t,
        // a stretch of no length, and steps z.
        if (tx <= tz)
            i += d.x > 0 ? 1 : -1;
        else
            j += d.z > 0 ? 1 : -1;
        t = tEnd;
    }
    return std::nullopt;
}

// Where the ray enters the shape grown by `grow` metres (negative: shrunk), if it does within
// `length`. The caller has checked that the start lies outside.
std::optional<double> entry(const RefShape& s, dvec3 o, dvec3 d, double grow, double length) {
    std::optional<double> t;
    switch (s.type) {
        case eng::ShapeType::Sphere: t = sphereEntry(s.c, s.r + grow, o, d); break;
        case eng::ShapeType::Box: {
            // The axes are orthonormal, so the transpose takes the ray into the box's frame
            // without changing lengths, and t found there holds in the world.
            const dvec3 m = glm::transpose(s.axes) * (o - s.c), dl = glm::transpose(s.axes) * d;
            double tn = -INFINITY, tf = INFINITY;
            for (int k = 0; k < 3; ++k) {
                // Each face moves by `grow`, so a corner moves by about 1.7 times as much. The 2
                // mm margins in referenceOf and at the start of the test cover that for a 1 mm
                // tolerance.
                const double h = s.half[k] + grow;
                if (dl[k] == 0) {
                    if (std::fabs(m[k]) > h) return std::nullopt;
                    continue;
                }
                double a = (-h - m[k]) / dl[k], b = (h - m[k]) / dl[k];
                if (a > b) std::swap(a, b);
                tn = std::max(tn, a);
                tf = std::min(tf, b);
            }
            // The ray is inside once it has entered the last slab and before it leaves the first.
            // Entries at 3 and 5 with exits at 9 and 7 give tn = 5, tf = 7 and a hit at 5.
            if (tn <= tf && tn >= 0) t = tn;
            break;
        }
        // A capsule is the union of two end spheres and a cylinder, so from outside the earliest
        // of the three entries is the capsule's.
        case eng::ShapeType::Capsule: {
            const double r = s.r + grow;
            for (double side : {-1.0, 1.0}) {
                auto e = sphereEntry(s.c + s.axis * side, r, o, d);
                if (e && (!t || *e < *t)) t = e;
            }
            const double hl = glm::length(s.axis);
            const dvec3 u = s.axis / hl, m = o - s.c;
            // Dropping the part along the axis leaves a circle problem in the plane across it.
            // `dp` is no longer a unit vector, hence the full quadratic with `a`; a ray along the
            // axis has a = 0 and can only enter by an end.
            const dvec3 mp = m - u * glm::dot(m, u), dp = d - u * glm::dot(d, u);
            const double a = glm::dot(dp, dp), b = glm::dot(mp, dp), c = glm::dot(mp, mp) - r * r;
            if (a > 0 && b * b - a * c >= 0) {
                const double e = (-b - std::sqrt(b * b - a * c)) / a;
                // The cylinder root counts only between the two sphere centres. Beyond them the
                // surface is a cap, which the spheres above have handled.
                if (e >= 0 && std::fabs(glm::dot(m + d * e, u)) <= hl && (!t || e < *t)) t = e;
            }
            break;
        }
        case eng::ShapeType::HeightField: return fieldEntry(s, o, d, grow, length);
        // The reference has no plane test: a plane gives no entry here and an infinite distance in
        // signedDistance.
        case eng::ShapeType::Plane: break;
    }
    if (t && *t <= length) return t;
    return std::nullopt;
}

dvec3 nearestOnTriangle(dvec3 p, dvec3 a, dvec3 b, dvec3 c) {
    // Minimise over the triangle by projecting onto its plane, else onto its edges.
    const dvec3 n = glm::normalize(glm::cross(b - a, c - a));
    const dvec3 q = p - n * glm::dot(p - a, n);
    // `n` comes from the same winding as the edges, so the test holds for triangles wound either
    // way.
    const auto inside = [&](dvec3 x, dvec3 y) { return glm::dot(glm::cross(y - x, q - x), n) >= 0; };
    if (inside(a, b) && inside(b, c) && inside(c, a)) return q;
    dvec3 best = a;
    for (auto [x, y] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
        const double k = std::clamp(glm::dot(p - x, y - x) / glm::dot(y - x, y - x), 0.0, 1.0);
        const dvec3 e = x + (y - x) * k;
        if (glm::length(e - p) < glm::length(best - p)) best = e;
    }
    return best;
}

// Signed distance from p to the shape's surface (negative inside).
double signedDistance(const RefShape& s, dvec3 p) {
    switch (s.type) {
        case eng::ShapeType::Sphere: return glm::length(p - s.c) - s.r;
        case eng::ShapeType::Box: {
            // Each component of `m` is how far p lies beyond a face pair, negative within. For
            // half extents of 1, m = (3, 4, -1) gives distance 5 outside, and m = (-0.5, -1, -1)
            // gives -0.5, the nearest face from inside.
            const dvec3 m = glm::abs(glm::transpose(s.axes) * (p - s.c)) - s.half;
            const dvec3 out = glm::max(m, dvec3(0.0));
            return glm::length(out) + std::min(std::max({m.x, m.y, m.z}), 0.0);
        }
        case eng::ShapeType::Capsule: {
            const dvec3 m = p - s.c;
            // `axis` is the half axis and not a unit vector, so k runs from -1 at one cap centre
            // to 1 at the other.
            const double k = std::clamp(glm::dot(m, s.axis) / glm::dot(s.axis, s.axis), -1.0, 1.0);
            return glm::length(m - s.axis * k) - s.r;
        }
        case eng::ShapeType::HeightField: {
            double h;
            // `h` is set only when this returns true; the last line of the case tests `over`
            // before reading it.
            const bool over = fieldHeight(s, p.x, p.z, h);
            const double sp = s.field->spacing();
            const int ci = static_cast<int>(std::floor((p.x - s.c.x) / sp)),
                      cj = static_cast<int>(std::floor((p.z - s.c.z) / sp));
            double best = INFINITY;
            // Looks at triangles up to two cells away only, so the size is reliable near the
            // surface and may be too large, even infinite, far from it. The sign comes from
            // fieldHeight and doesn't depend on this window.
            for (int j = cj - 2; j <= cj + 2; ++j) {
                for (int i = ci - 2; i <= ci + 2; ++i) {
                    if (i < 0 || j < 0 || i >= s.field->samplesX() - 1 || j >= s.field->samplesZ() - 1) continue;
                    const dvec3 p00 = corner(s, i, j, 0), p10 = corner(s, i + 1, j, 0), p01 = corner(s, i, j + 1, 0),
                                p11 = corner(s, i + 1, j + 1, 0);
                    best = std::min({best, glm::length(nearestOnTriangle(p, p00, p10, p11) - p),
                                     glm::length(nearestOnTriangle(p, p00, p11, p01) - p)});
                }
            }
            // Anything below the terrain within the grid counts as inside, however deep.
            return over && p.y < h ? -best : best;
        }
        case eng::ShapeType::Plane: break;
    }
    return INFINITY;
}

bool startsInside(const RefShape& s, dvec3 o) { return signedDistance(s, o) < 0; }

struct Collider {
    RefShape shape;
    eng::ColliderId id;
    glm::dvec3 lo, hi;  // bounds grown by 2 mm, for culling
};

struct Reference {
    std::vector<Collider> colliders;

    // Cull: does the ray pass the collider's box?
    static bool passes(const Collider& c, dvec3 o, dvec3 d, double length) {
        // Starting the interval at 0 rejects boxes wholly behind the origin. Passing only means
        // the collider is worth an exact test.
        double t0 = 0, t1 = length;
        for (int k = 0; k < 3; ++k) {
            if (d[k] == 0) {
                if (o[k] < c.lo[k] || o[k] > c.hi[k]) return false;
                continue;
            }
            double a = (c.lo[k] - o[k]) / d[k], b = (c.hi[k] - o[k]) / d[k];
            if (a > b) std::swap(a, b);
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
        }
        return t0 <= t1;
    }
    // Unsigned, so a start just inside a surface counts as near as well. The 2 mm in the bounds
    // must be no less than the distance the caller asks about, or a near collider would be culled;
    // infinity means none was close.
    double nearestSurface(dvec3 p) const {
        double best = INFINITY;
        for (const auto& c : colliders) {
            if (p.x < c.lo.x || p.y < c.lo.y || p.z < c.lo.z || p.x > c.hi.x || p.y > c.hi.y || p.z > c.hi.z) continue;
            best = std::min(best, std::fabs(signedDistance(c.shape, p)));
        }
        return best;
    }
};

// Takes a snapshot: shapes and bounds are copied once, so the world must not change afterwards.
Reference referenceOf(const island::WorldScene& ws) {
    Reference ref;
    auto add = [&](eng::ColliderId id) {
        Collider c{refOf(ws.world.shape(id)), id, {}, {}};
        const eng::Bounds b = ws.world.bounds(id);
        // The margin has to contain the shape grown by kTolerance, corners included; raise it if
        // the tolerance goes up.
        c.lo = dvec3(b.min) - 0.002;
        c.hi = dvec3(b.max) + 0.002;
        ref.colliders.push_back(c);
    };
    add(ws.groundId);
    for (auto id : ws.staticIds) add(id);
    for (auto id : ws.animalIds) add(id);
    return ref;
}

// A point on the surface of a convex shape, and the outward normal there.
void surfacePoint(const eng::Shape& s, island::Rng& rng, glm::dvec3& p, glm::dvec3& n) {
    switch (s.type) {
        case eng::ShapeType::Sphere:
            n = dvec3(rng.unitVector());
            p = dvec3(s.centre) + n * static_cast<double>(s.radius);
            return;
        case eng::ShapeType::Box: {
            const int axis = rng.below(3);
            const double sign = rng.below(2) ? 1.0 : -1.0;
            dvec3 l(rng.uniform(-1, 1), rng.uniform(-1, 1), rng.uniform(-1, 1));
            // Pinning one coordinate to 1 or -1 puts the point on that face, and the other two
            // spread it across the face.
            l[axis] = sign;
            const glm::dmat3 axes(s.axes);
            p = dvec3(s.centre) + axes * (l * dvec3(s.halfExtents));
            n = axes[axis] * sign;
            return;
        }
        default: {  // capsule: its side or a cap
            const dvec3 a(s.halfAxis);
            const dvec3 u = glm::normalize(a);
            dvec3 radial = dvec3(rng.unitVector());
            // Beyond 1 or -1 the value picks a cap instead of a place along the side, which
            // happens for 0.6 of the 2.6 range, about 23% of the draws.
            const double k = rng.uniform(-1.3f, 1.3f);
            if (std::fabs(k) <= 1.0) {
                radial = glm::normalize(radial - u * glm::dot(radial, u));
                p = dvec3(s.centre) + a * k + radial * static_cast<double>(s.radius);
            } else {
                // Turns the direction to the cap's outer half; the other half would lie inside the
                // capsule.
                if (glm::dot(radial, u) * k < 0) radial = -radial;
                p = dvec3(s.centre) + a * (k > 0 ? 1.0 : -1.0) + radial * static_cast<double>(s.radius);
            }
            n = radial;
        }
    }
}

std::vector<island::Ray> accuracyRays(const island::Scene& scene, const island::WorldScene& ws) {
    // Fixed seeds give the same rays on each run, so a failure can be repeated.
    island::Rng rng(99);
    std::vector<island::Ray> rays = island::sniperRays(scene, 5000, 2000, 21);  // zone shots and open rays
    // Grazing: tangent to a collider's surface, passing up to 3 mm outside or inside it. Every
    // other one has no length limit, as the physics service's rays have by default: a near miss
    // must stay a miss however far the ray goes.
    std::vector<eng::ColliderId> pool = ws.animalIds;
    // The ground stays out of the pool: surfacePoint would treat a height field as a capsule.
    pool.insert(pool.end(), ws.staticIds.begin(), ws.staticIds.end());
    for (int k = 0; k < 3000; ++k) {
        const eng::Shape& s = ws.world.shape(pool[static_cast<std::size_t>(rng.below(static_cast<int>(pool.size())))]);
        dvec3 p, n;
        surfacePoint(s, rng, p, n);
        // The cross product with a random vector is perpendicular to n, which makes the ray
        // tangent at p.
        dvec3 t = glm::normalize(glm::cross(n, dvec3(rng.unitVector())));
        // Within 1 mm of the surface either answer is accepted. A ray passing a sphere 0.5 mm
        // outside may hit or miss it, while one 2 mm outside must miss.
        const dvec3 aim = p + n * static_cast<double>(rng.uniform(-0.003f, 0.003f));
        const dvec3 from = aim - t * static_cast<double>(rng.uniform(20.0f, 800.0f));
        // Rounding to float shifts the ray slightly, but engine and reference both start from this
        // rounded ray, so the comparison stays fair.
        rays.push_back({glm::vec3(from), glm::vec3(t), k % 2 == 0 ? 2000.0f : INFINITY});
    }
    // Skimming the terrain.
    for (int k = 0; k < 2000; ++k) {
        const float x = rng.uniform(-700, 700), z = rng.uniform(-700, 700);
        // A pitch of 0.01 changes the height by only about 20 m over the 2000 m length, which
        // keeps the ray close to the terrain.
        const float yaw = rng.uniform(0, 6.283f), pitch = rng.uniform(-0.01f, 0.01f);
        rays.push_back({{x, scene.groundHeight(x, z) + rng.uniform(0.05f, 1.0f), z},
                        {std::cos(pitch) * std::sin(yaw), std::sin(pitch), std::cos(pitch) * std::cos(yaw)},
                        2000});
    }
    // Bullet casts starting inside an animal's body.
    for (int k = 0; k < 1000; ++k) {
        const auto a = static_cast<std::size_t>(rng.below(static_cast<int>(scene.animals.size())));
        // Colliders are stored kPartsPerAnimal to an animal, so this picks the first part of
        // animal `a`.
        const eng::Shape& body = ws.world.shape(ws.animalIds[a * island::kPartsPerAnimal]);
        // Staying within 0.9 of the half extents keeps the start clear of the faces: with a half
        // extent of 0.4 m, at least 4 cm.
        const glm::vec3 l(rng.uniform(-0.9f, 0.9f), rng.uniform(-0.9f, 0.9f), rng.uniform(-0.9f, 0.9f));
        rays.push_back({body.centre + body.axes * (l * body.halfExtents), rng.unitVector(), 16});
    }
    return rays;
}

struct Tally {
    int rays = 0, skipped = 0, falseHits = 0, misses = 0, orderFaults = 0, realHits = 0;
    double worstOffSurface = 0;
};

class AccuracyTest : public ::testing::Test {
protected:
    // Built once and shared by the suite's tests, which must leave it unchanged. The reference
    // comes last because it copies the filled world.
    static void SetUpTestSuite() {
        scene = new island::Scene(island::makeScene(100, 5));
        ws = new island::WorldScene;
        island::fillWorld(*scene, *ws);
        ref = new Reference(referenceOf(*ws));
    }
    static void TearDownTestSuite() {
        // The reference goes first, since its shapes hold height field pointers taken from the
        // world.
        delete ref;
        delete ws;
        delete scene;
    }
    static island::Scene* scene;
    static island::WorldScene* ws;
    static Reference* ref;
};
island::Scene* AccuracyTest::scene = nullptr;
island::WorldScene* AccuracyTest::ws = nullptr;
Reference* AccuracyTest::ref = nullptr;

TEST_F(AccuracyTest, NoFalseHitsNoMissesOnElevenThousandRays) {
    Tally closest, all;
    std::vector<eng::RayHit> hits;
    const auto rays = accuracyRays(*scene, *ws);
    for (const island::Ray& r : rays) {
        // Normalised again in double: a float direction may be off unit length by about 1e-7,
        // which is 0.1 mm over a kilometre, and the reference's formulas need a unit vector.
        const dvec3 o(r.origin), d = glm::normalize(dvec3(r.direction));
        const double len = r.length;
        // The margin exceeds the 1 mm growth, even at a box corner, so a start that passes as
        // outside is also outside the grown shape.
        if (ref->nearestSurface(o) < 0.002) {  // a start on a surface is neither inside nor out
            ++closest.skipped;
            continue;
        }
        ++closest.rays;
        ++all.rays;
        // Reference: per collider, entry into the shrunk and the grown shape.
        struct Entry {
            std::size_t k;
            std::optional<double> shrunk, grown;
        };
        std::vector<Entry> entries;
        std::optional<double> nearestReal, nearestAny;
        for (std::size_t k = 0; k < ref->colliders.size(); ++k) {
            const Collider& c = ref->colliders[k];
            // A collider holding the start gets no entry, so cast-all reporting it counts as a
            // false hit. The extra centimetre keeps the cull from dropping what the grown test
            // could still reach.
            if (!Reference::passes(c, o, d, len + 0.01) || startsInside(c.shape, o)) continue;
            // The ray's end gets the same slack as the surfaces: with a length of 16, a hit is
            // required up to 15.999 and allowed up to 16.001.
            Entry e{k, entry(c.shape, o, d, -kTolerance, len - kTolerance),
                    entry(c.shape, o, d, kTolerance, len + kTolerance)};
            if (e.shrunk && (!nearestReal || *e.shrunk < *nearestReal)) nearestReal = e.shrunk;
            if (e.grown && (!nearestAny || *e.grown < *nearestAny)) nearestAny = e.grown;
            if (e.shrunk || e.grown) entries.push_back(e);
        }
        auto colliderOf = [&](eng::ColliderId id) -> const Collider* {
            for (const auto& c : ref->colliders) {
                if (c.id == id) return &c;
            }
            return nullptr;
        };
        auto offSurface = [&](const eng::RayHit& h) {
            const Collider* c = colliderOf(h.collider);
            // An id the reference doesn't know gives infinity and so counts as a false hit.
            return c ? std::fabs(signedDistance(c->shape, dvec3(h.point))) : INFINITY;
        };

        // Closest hit.
        eng::RayHit hit;
        if (ws->world.raycast(r.origin, r.direction, r.length, hit)) {
            const double off = offSurface(hit);
            closest.worstOffSurface = std::max(closest.worstOffSurface, off);
            // With nearestAny at 100, a hit at 99.998 has nothing there to strike, while 99.9995
            // is within tolerance.
            const bool tooNear = !nearestAny || hit.distance < *nearestAny - kTolerance;
            if (off > kTolerance || tooNear) ++closest.falseHits;
            // Reporting something farther means the nearer collider was missed: with nearestReal
            // at 50, a hit at 50.002 counts.
            if (nearestReal && hit.distance > *nearestReal + kTolerance) ++closest.misses;
        } else if (nearestReal) {
            ++closest.misses;
        }
        if (nearestReal) ++closest.realHits;

        // Cast-all.
        ws->world.raycastAll(r.origin, r.direction, r.length, hits);
        for (std::size_t k = 0; k < hits.size(); ++k) {
            // Cast-all is expected to list the farthest hit first; equal distances may come in
            // either order.
            if (k > 0 && hits[k - 1].distance < hits[k].distance) ++all.orderFaults;
            const double off = offSurface(hits[k]);
            all.worstOffSurface = std::max(all.worstOffSurface, off);
            const auto e = std::find_if(entries.begin(), entries.end(),
                                        [&](const Entry& x) { return ref->colliders[x.k].id == hits[k].collider; });
            // Checks the point and the collider but not the distance, since a collider behind
            // others is a proper result here.
            if (off > kTolerance || e == entries.end() || !e->grown) ++all.falseHits;
        }
        for (const Entry& e : entries) {
            if (!e.shrunk) continue;
            ++all.realHits;
            const bool found = std::any_of(hits.begin(), hits.end(),
                                           [&](const eng::RayHit& h) { return h.collider == ref->colliders[e.k].id; });
            if (!found) ++all.misses;
        }
    }
    std::printf("closest hit: %d rays (%d skipped), %d real hits, %d false, %d missed, worst %.3g mm off a surface\n",
                closest.rays, closest.skipped, closest.realHits, closest.falseHits, closest.misses,
                closest.worstOffSurface * 1000);
    std::printf("cast-all:    %d rays, %d real hits, %d false, %d missed, %d out of order, worst %.3g mm off\n",
                all.rays, all.realHits, all.falseHits, all.misses, all.orderFaults, all.worstOffSurface * 1000);
    // These two floors keep the zero counts below from passing on a scene where most rays were
    // skipped or struck nothing.
    EXPECT_GE(closest.rays, 10000);
    EXPECT_GT(closest.realHits, 5000);
    EXPECT_EQ(closest.falseHits, 0);
    EXPECT_EQ(closest.misses, 0);
    EXPECT_EQ(all.falseHits, 0);
    EXPECT_EQ(all.misses, 0);
    EXPECT_EQ(all.orderFaults, 0);
}

}  // namespace
