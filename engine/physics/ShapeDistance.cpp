#include "engine/physics/ShapeDistance.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/HeightField.h"
#include "engine/physics/ShapeOverlap.h"

namespace eng {

namespace {

using dvec3 = glm::dvec3;

// The core of a convex shape: a point, a segment, a box or a triangle, and the radius around it.
struct Core {
    enum Kind { Point, Segment, Box, Triangle } kind = Point;
    dvec3 c{0.0};
    dvec3 e{0.0};   // segment: half axis
    dvec3 axes[3];  // box: unit axes times half extents
    dvec3 v[3];     // triangle corners
    double radius = 0.0;

    dvec3 support(const dvec3& dir) const {
        switch (kind) {
            case Point: return c;
            case Segment: return glm::dot(e, dir) >= 0.0 ? c + e : c - e;
            case Box: {
                dvec3 p = c;
                for (const dvec3& a : axes) p += glm::dot(a, dir) >= 0.0 ? a : -a;
                return p;
            }
            case Triangle: {
                const double d0 = glm::dot(v[0], dir), d1 = glm::dot(v[1], dir), d2 = glm::dot(v[2], dir);
                return d0 >= d1 && d0 >= d2 ? v[0] : (d1 >= d2 ? v[1] : v[2]);
            }
        }
        return c;
    }
};

Core coreOf(const Shape& s) {
    Core k;
    k.c = dvec3(s.centre);
    switch (s.type) {
        case ShapeType::Sphere: k.radius = s.radius; break;
        case ShapeType::Capsule:
            k.kind = Core::Segment;
            k.e = dvec3(s.halfAxis);
            k.radius = s.radius;
            break;
        case ShapeType::Box:
            k.kind = Core::Box;
            for (int i = 0; i < 3; ++i) k.axes[i] = dvec3(s.axes[i]) * static_cast<double>(s.halfExtents[i]);
            break;
        default: break;
    }
    return k;
}

Core triangleCore(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    Core k;
    k.kind = Core::Triangle;
    k.v[0] = dvec3(a);
    k.v[1] = dvec3(b);
    k.v[2] = dvec3(c);
    k.c = (k.v[0] + k.v[1] + k.v[2]) / 3.0;
    return k;
}

struct Vertex {
    dvec3 a{0.0}, b{0.0}, w{0.0};  // support points on A and B, w = a - b
};

// Reduces `s` (n points) to the sub-simplex nearest the origin; fills barycentric weights.
// Returns false when the origin lies inside a full tetrahedron.
class Simplex {
public:
    Vertex p[4];
    double bary[4] = {1, 0, 0, 0};
    int n = 0;

    bool reduce() {
        switch (n) {
            case 1: bary[0] = 1.0; return true;
            case 2: segment(0, 1); return true;
            case 3: triangle(0, 1, 2); return true;
            default: return tetrahedron();
        }
    }
    dvec3 closest() const {
        dvec3 v(0.0);
        for (int i = 0; i < n; ++i) v += p[i].w * bary[i];
        return v;
    }

private:
    void keep(std::initializer_list<std::pair<int, double>> items) {
        Vertex q[4];
        double w[4];
        int m = 0;
        for (auto [i, weight] : items) {
            q[m] = p[i];
            w[m++] = weight;
        }
        for (int i = 0; i < m; ++i) {
            p[i] = q[i];
            bary[i] = w[i];
        }
        n = m;
    }
    void segment(int ia, int ib) {
        const dvec3 a = p[ia].w, ab = p[ib].w - a;
        const double len2 = glm::dot(ab, ab);
        const double t = len2 > 0.0 ? -glm::dot(a, ab) / len2 : 0.0;
        if (t <= 0.0)
            keep({{ia, 1.0}});
        else if (t >= 1.0)
            keep({{ib, 1.0}});
        else
            keep({{ia, 1.0 - t}, {ib, t}});
    }
    void triangle(int ia, int ib, int ic) {
        const dvec3 a = p[ia].w, b = p[ib].w, c = p[ic].w;
        const dvec3 ab = b - a, ac = c - a;
        const double d1 = glm::dot(ab, -a), d2 = glm::dot(ac, -a);
        if (d1 <= 0.0 && d2 <= 0.0) return keep({{ia, 1.0}});
        const double d3 = glm::dot(ab, -b), d4 = glm::dot(ac, -b);
        if (d3 >= 0.0 && d4 <= d3) return keep({{ib, 1.0}});
        const double vc = d1 * d4 - d3 * d2;
        if (vc <= 0.0 && d1 >= 0.0 && d3 <= 0.0) {
            const double t = d1 / (d1 - d3);
            return keep({{ia, 1.0 - t}, {ib, t}});
        }
        const double d5 = glm::dot(ab, -c), d6 = glm::dot(ac, -c);
        if (d6 >= 0.0 && d5 <= d6) return keep({{ic, 1.0}});
        const double vb = d5 * d2 - d1 * d6;
        if (vb <= 0.0 && d2 >= 0.0 && d6 <= 0.0) {
            const double t = d2 / (d2 - d6);
            return keep({{ia, 1.0 - t}, {ic, t}});
        }
        const double va = d3 * d6 - d5 * d4;
        if (va <= 0.0 && (d4 - d3) >= 0.0 && (d5 - d6) >= 0.0) {
            const double t = (d4 - d3) / ((d4 - d3) + (d5 - d6));
            return keep({{ib, 1.0 - t}, {ic, t}});
        }
        const double sum = va + vb + vc;
        if (!(std::fabs(sum) > 1e-300)) {  // flat triangle: the nearer of its edges
            segment(ia, ib);
            return;
        }
        const double v = vb / sum, w = vc / sum;
        keep({{ia, 1.0 - v - w}, {ib, v}, {ic, w}});
    }
    bool tetrahedron() {
        static constexpr int kFaces[4][4] = {{0, 1, 2, 3}, {0, 3, 1, 2}, {0, 2, 3, 1}, {1, 3, 2, 0}};
        const Simplex whole = *this;
        double best = INFINITY;
        Simplex bestPart;
        bool outside = false;
        for (const auto& f : kFaces) {
            const dvec3 a = whole.p[f[0]].w, b = whole.p[f[1]].w, c = whole.p[f[2]].w, d = whole.p[f[3]].w;
            const dvec3 nrm = glm::cross(b - a, c - a);
            const double sideO = glm::dot(-a, nrm), sideD = glm::dot(d - a, nrm);
            if (sideO * sideD > 0.0) continue;  // origin on the inner side of this face
            outside = true;
            Simplex part;
            part.n = 3;
            part.p[0] = whole.p[f[0]];
            part.p[1] = whole.p[f[1]];
            part.p[2] = whole.p[f[2]];
            part.triangle(0, 1, 2);
            const dvec3 v = part.closest();
            const double d2 = glm::dot(v, v);
            if (d2 < best) {
                best = d2;
                bestPart = part;
            }
        }
        if (!outside) return false;
        *this = bestPart;
        return true;
    }
};

struct CoreDistance {
    double distance = 0.0;  // 0 when the cores overlap
    dvec3 onA{0.0}, onB{0.0};
};

CoreDistance gjk(const Core& A, const Core& B) {
    Simplex s;
    dvec3 dir = A.c - B.c;
    if (glm::dot(dir, dir) < 1e-24) dir = dvec3(1, 0, 0);
    s.p[0] = {A.support(-dir), B.support(dir), {}};
    s.p[0].w = s.p[0].a - s.p[0].b;
    s.n = 1;
    s.bary[0] = 1.0;
    dvec3 v = s.p[0].w;
    double prev = INFINITY;
    CoreDistance out;
    for (int iter = 0; iter < 48; ++iter) {
        const double vv = glm::dot(v, v);
        if (vv < 1e-24) return out;  // touching or overlapping cores
        Vertex w{A.support(-v), B.support(v), {}};
        w.w = w.a - w.b;
        if (vv - glm::dot(v, w.w) <= 1e-12 * vv) break;  // no further progress toward the origin
        bool repeated = false;
        for (int i = 0; i < s.n; ++i) repeated = repeated || glm::dot(s.p[i].w - w.w, s.p[i].w - w.w) < 1e-24;
        if (repeated) break;
        s.p[s.n++] = w;
        if (!s.reduce()) return out;  // origin inside: cores overlap
        v = s.closest();
        const double now = glm::dot(v, v);
        if (now >= prev) break;
        prev = now;
    }
    out.distance = std::sqrt(glm::dot(v, v));
    for (int i = 0; i < s.n; ++i) {
        out.onA += s.p[i].a * s.bary[i];
        out.onB += s.p[i].b * s.bary[i];
    }
    return out;
}

// How far A must move along the unit axis `n` for its core to clear B's core (negative: they
// are apart along it by that much).
double overlapAlong(const Core& A, const Core& B, const dvec3& n) {
    return glm::dot(B.support(n), n) - glm::dot(A.support(-n), n);
}

// The axes worth trying for a pair of cores: every face normal, every cross of an edge of A with
// an edge of B (with the faces, the complete set for these polytopes), the line between the
// centres, and two axes across each segment (a point on a segment has no other). Any axis gives a
// push that parts the cores; the set only has to hold the smallest one.
int candidateAxes(const Core& A, const Core& B, dvec3* out) {
    dvec3 edgesA[3], edgesB[3];
    auto edges = [](const Core& k, dvec3* e) {
        switch (k.kind) {
            case Core::Box:
                for (int i = 0; i < 3; ++i) e[i] = k.axes[i];
                return 3;
            case Core::Segment: e[0] = k.e; return 1;
            case Core::Triangle:
                e[0] = k.v[1] - k.v[0];
                e[1] = k.v[2] - k.v[1];
                e[2] = k.v[0] - k.v[2];
                return 3;
            case Core::Point: break;
        }
        return 0;
    };
    const int na = edges(A, edgesA), nb = edges(B, edgesB);
    int n = 0;
    auto add = [&](const dvec3& v) {
        const double len2 = glm::dot(v, v);
        if (len2 > 1e-24) out[n++] = v / std::sqrt(len2);
    };
    for (const Core* k : {&A, &B}) {
        if (k->kind == Core::Box) {
            for (const dvec3& a : k->axes) add(a);
        } else if (k->kind == Core::Segment) {
            const dvec3 helper = std::fabs(k->e.x) < std::fabs(k->e.y) ? dvec3(1, 0, 0) : dvec3(0, 1, 0);
            const dvec3 across = glm::cross(k->e, helper);
            add(across);
            add(glm::cross(k->e, across));
        }
    }
    for (int i = 0; i < na; ++i)
        for (int j = 0; j < nb; ++j) add(glm::cross(edgesA[i], edgesB[j]));
    add(A.c - B.c);
    return n;
}

// Cores that overlap: the push of least depth among the candidate axes (a separating-axis
// search). A triangle of the ground only pushes out of its upper side.
Separation overlappingCores(const Core& A, const Core& B) {
    Separation sep;
    double best = INFINITY;
    auto consider = [&](const dvec3& n) {
        const double o = overlapAlong(A, B, n);
        if (o < best) {
            best = o;
            sep.normal = glm::vec3(n);
        }
    };
    if (B.kind == Core::Triangle) {
        const dvec3 up = glm::cross(B.v[1] - B.v[0], B.v[2] - B.v[0]);
        const double len = std::sqrt(glm::dot(up, up));
        consider(len > 1e-300 ? (up.y >= 0.0 ? up : -up) / len : dvec3(0, 1, 0));
    } else {
        dvec3 axes[3 + 3 + 4 + 9 + 1];
        const int n = candidateAxes(A, B, axes);
        for (int i = 0; i < n; ++i) {
            consider(axes[i]);
            consider(-axes[i]);
        }
        if (n == 0) consider(dvec3(0, 1, 0));  // two points in one place
    }
    sep.distance = static_cast<float>(-(std::max(best, 0.0) + A.radius + B.radius));
    return sep;
}

Separation convexPair(const Core& A, const Core& B) {
    const CoreDistance cd = gjk(A, B);
    if (cd.distance > 1e-9) {
        Separation sep;
        sep.distance = static_cast<float>(cd.distance - (A.radius + B.radius));
        sep.normal = glm::vec3((cd.onA - cd.onB) / cd.distance);
        return sep;
    }
    return overlappingCores(A, B);
}

Separation againstPlane(const Core& A, const Shape& plane) {
    const dvec3 n(plane.normal);
    const dvec3 deepest = A.support(-n);
    Separation sep;
    sep.distance = static_cast<float>(glm::dot(deepest - dvec3(plane.centre), n) - A.radius);
    sep.normal = plane.normal;
    return sep;
}

bool againstField(const Shape& a, const Core& A, const Shape& ground, Separation& out) {
    const HeightField& field = *ground.field;
    Bounds area = boundsOf(a);
    area.min -= ground.centre;
    area.max -= ground.centre;
    const Core local = [&] {
        Core k = A;
        const dvec3 shift(ground.centre);
        k.c -= shift;
        return k;
    }();
    bool found = false;
    out.distance = INFINITY;
    // Cores under the surface: lift them by the height of their deepest point.
    float h;
    glm::vec3 up;
    if (field.surfaceAt(static_cast<float>(local.c.x), static_cast<float>(local.c.z), h, &up)) {
        const dvec3 low = local.support(dvec3(0, -1, 0));
        const double below = static_cast<double>(h) - low.y;
        if (below > 0.0) {
            out.distance = static_cast<float>(-below - A.radius);
            out.normal = glm::vec3(0, 1, 0);
            found = true;
        }
    }
    field.forEachTriangle(area, [&](glm::vec3 p0, glm::vec3 p1, glm::vec3 p2) {
        const Separation s = convexPair(local, triangleCore(p0, p1, p2));
        if (s.distance < out.distance) {
            out = s;
            found = true;
        }
        return false;
    });
    return found;
}

}  // namespace

bool separation(const Shape& a, const Shape& b, Separation& out) {
    if (a.isGround()) return false;
    const Core A = coreOf(a);
    switch (b.type) {
        case ShapeType::Plane: out = againstPlane(A, b); return true;
        case ShapeType::HeightField: return b.field && againstField(a, A, b, out);
        default: out = convexPair(A, coreOf(b)); return true;
    }
}

bool shapesOverlap(const Shape& a, const Shape& b) {
    if (a.isGround() && b.isGround()) return false;
    if (a.isGround()) return shapesOverlap(b, a);
    if (a.type == ShapeType::Sphere) return sphereOverlaps(b, a.centre, a.radius);
    if (b.type == ShapeType::Sphere) return sphereOverlaps(a, b.centre, b.radius);
    Separation sep;
    return separation(a, b, sep) && sep.distance <= 0.0f;
}

}  // namespace eng
