#pragma once
// Exact ray tests against single shapes, in single precision.
//
// Every test takes a unit direction and a length, and reports the first point where the ray
// enters the shape: its distance along the ray and the outward surface normal there. A ray that
// starts inside a shape does not hit it (queries ignore colliders containing the ray's start),
// and neither does one that starts on its surface (see raycastShape).
//
// The forms are chosen to stay exact far from the origin, where a sniper shot from hundreds of
// metres meets a zone a few centimetres across:
//  - spheres solve from the offset between the centre and the ray's closest point, never from
//    |o - c|² - r², which loses the radius to rounding at long range;
//  - capsules first move the ray start to its closest approach to the capsule's centre, then
//    solve with small numbers only;
//  - boxes run the slab test in the box's own axes.
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/ClosestPoint.h"
#include "engine/physics/HeightField.h"
#include "engine/physics/Shape.h"
#include "engine/physics/ShapeHit.h"

namespace eng {

namespace detail {
// Sphere of radius r centred at the origin, ray start m (relative to the centre).
inline bool raySphereAt(glm::vec3 m, glm::vec3 d, float r, float& t, glm::vec3& normal) {
    const float tc = -glm::dot(m, d);
    const glm::vec3 q = m + tc * d;  // centre -> closest point of the ray: small and exact
    const float r2 = r * r;
    const float h2 = r2 - glm::dot(q, q);
    if (h2 < 0.0f) return false;
    const float h = std::sqrt(h2);
    t = tc - h;
    if (r > 0.0f)
        normal = (q - h * d) / r;
    else
        normal = -d;
    return true;
}
}  // namespace detail

// A sphere of radius r at c.
inline bool raySphere(glm::vec3 c, float r, glm::vec3 o, glm::vec3 d, float maxDistance, ShapeHit& hit) {
    const glm::vec3 m = o - c;
    if (glm::dot(m, m) < r * r) return false;  // starts inside
    float t;
    glm::vec3 n;
    if (!detail::raySphereAt(m, d, r, t, n)) return false;
    if (t < 0.0f || t > maxDistance) return false;
    hit.distance = t;
    hit.normal = n;
    return true;
}

inline bool rayBox(const Shape& s, glm::vec3 o, glm::vec3 d, float maxDistance, ShapeHit& hit) {
    const glm::vec3 m = o - s.centre;
    const glm::vec3 ol(glm::dot(s.axes[0], m), glm::dot(s.axes[1], m), glm::dot(s.axes[2], m));
    const glm::vec3 dl(glm::dot(s.axes[0], d), glm::dot(s.axes[1], d), glm::dot(s.axes[2], d));
    const glm::vec3& h = s.halfExtents;
    if (std::fabs(ol.x) < h.x && std::fabs(ol.y) < h.y && std::fabs(ol.z) < h.z) return false;  // inside
    float tNear = -INFINITY, tFar = INFINITY;
    int axis = 0;
    for (int i = 0; i < 3; ++i) {
        if (dl[i] == 0.0f) {
            if (std::fabs(ol[i]) > h[i]) return false;
            continue;
        }
        const float inv = 1.0f / dl[i];
        float t1 = (-h[i] - ol[i]) * inv;
        float t2 = (h[i] - ol[i]) * inv;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tNear) {
            tNear = t1;
            axis = i;
        }
        if (t2 < tFar) tFar = t2;
        if (tNear > tFar) return false;
    }
    if (tNear < 0.0f || tNear > maxDistance) return false;
    hit.distance = tNear;
    hit.normal = dl[axis] > 0.0f ? -s.axes[axis] : s.axes[axis];
    return true;
}

inline bool rayCapsule(const Shape& s, glm::vec3 o, glm::vec3 d, float maxDistance, ShapeHit& hit) {
    const glm::vec3 a = s.halfAxis;
    const float r = s.radius;
    const glm::vec3 m = o - s.centre;
    const float aa = glm::dot(a, a);
    {  // starts inside?
        const float k = aa > 0.0f ? std::fmax(-1.0f, std::fmin(1.0f, glm::dot(m, a) / aa)) : 0.0f;
        const glm::vec3 e = m - a * k;
        if (glm::dot(e, e) < r * r) return false;
    }
    // Move the start to the ray's closest approach to the centre: all further sums are small.
    const float t0 = -glm::dot(m, d);
    const glm::vec3 m0 = m + t0 * d;
    const float reach = std::sqrt(aa) + r;
    if (glm::dot(m0, m0) > reach * reach) return false;

    float best = INFINITY;
    glm::vec3 bestNormal{0.0f};
    if (aa > 0.0f) {  // the side of the cylinder
        const float hl = std::sqrt(aa);
        const glm::vec3 u = a / hl;
        const float mu = glm::dot(m0, u), du = glm::dot(d, u);
        const glm::vec3 mp = m0 - u * mu, dp = d - u * du;
        const float A = glm::dot(dp, dp);
        if (A > 1e-12f) {
            const float sc = -glm::dot(mp, dp) / A;
            const glm::vec3 q = mp + sc * dp;
            const float h2 = r * r - glm::dot(q, q);
            if (h2 >= 0.0f) {
                const float sh = sc - std::sqrt(h2 / A);
                const float axial = mu + sh * du;
                if (std::fabs(axial) <= hl && t0 + sh >= 0.0f) {
                    best = sh;
                    bestNormal = r > 0.0f ? (mp + sh * dp) / r : -dp;
                }
            }
        }
    }
    for (int side = -1; side <= 1; side += 2) {  // the two end caps
        float sh;
        glm::vec3 n;
        if (detail::raySphereAt(m0 - a * static_cast<float>(side), d, r, sh, n) && t0 + sh >= 0.0f && sh < best) {
            best = sh;
            bestNormal = n;
        }
    }
    if (!std::isfinite(best)) return false;  // missed: checked before the length, which may be infinite
    const float t = t0 + best;
    if (!(t <= maxDistance)) return false;
    hit.distance = t;
    hit.normal = bestNormal;
    return true;
}

inline bool rayPlane(const Shape& s, glm::vec3 o, glm::vec3 d, float maxDistance, ShapeHit& hit) {
    const float dist = glm::dot(o - s.centre, s.normal);
    if (dist < 0.0f) return false;  // starts inside
    const float denom = glm::dot(d, s.normal);
    if (denom >= 0.0f) return false;
    const float t = -dist / denom;
    if (t > maxDistance) return false;
    hit.distance = t;
    hit.normal = s.normal;
    return true;
}

// How close to a surface a ray's start counts as on it: 0.1 mm, or a few float steps of the
// start's coordinates far from the origin, where 0.1 mm is below what a float can tell apart.
inline float surfaceTolerance(glm::vec3 origin) {
    const float scale = std::fmax(std::fabs(origin.x), std::fmax(std::fabs(origin.y), std::fabs(origin.z)));
    return std::fmax(1e-4f, scale * 4e-7f);
}

// How far `p` lies outside `s` (negative inside; height fields: the height above the surface,
// or infinity beside the grid).
inline float distanceOutside(const Shape& s, glm::vec3 p) {
    switch (s.type) {
        case ShapeType::Sphere: return glm::length(p - s.centre) - s.radius;
        case ShapeType::Capsule:
            return glm::length(p - closestOnSegment(p, s.centre - s.halfAxis, s.centre + s.halfAxis)) - s.radius;
        case ShapeType::Box: {
            const glm::vec3 m = p - s.centre;
            const glm::vec3 q = glm::vec3(std::fabs(glm::dot(s.axes[0], m)), std::fabs(glm::dot(s.axes[1], m)),
                                          std::fabs(glm::dot(s.axes[2], m))) -
                                s.halfExtents;
            return glm::length(glm::max(q, glm::vec3(0.0f))) + std::fmin(std::fmax(q.x, std::fmax(q.y, q.z)), 0.0f);
        }
        case ShapeType::Plane: return glm::dot(p - s.centre, s.normal);
        case ShapeType::HeightField: {
            float h;
            if (!s.field || !s.field->surfaceAt(p.x - s.centre.x, p.z - s.centre.z, h)) return INFINITY;
            return p.y - (s.centre.y + h);
        }
    }
    return INFINITY;
}

namespace detail {
inline bool raycastAnyShape(const Shape& s, glm::vec3 origin, glm::vec3 direction, float maxDistance, ShapeHit& hit) {
    switch (s.type) {
        case ShapeType::Sphere: return raySphere(s.centre, s.radius, origin, direction, maxDistance, hit);
        case ShapeType::Box: return rayBox(s, origin, direction, maxDistance, hit);
        case ShapeType::Capsule: return rayCapsule(s, origin, direction, maxDistance, hit);
        case ShapeType::Plane: return rayPlane(s, origin, direction, maxDistance, hit);
        case ShapeType::HeightField: return s.field && s.field->raycast(origin - s.centre, direction, maxDistance, hit);
    }
    return false;
}
}  // namespace detail

// Any shape. A ray that starts on a shape's surface (within surfaceTolerance) counts as
// starting inside it and does not hit it, whichever way it points: a bullet moved to the point
// it struck, or a ray cast from a contact point, never finds the surface it stands on.
inline bool raycastShape(const Shape& s, glm::vec3 origin, glm::vec3 direction, float maxDistance, ShapeHit& hit) {
    if (!detail::raycastAnyShape(s, origin, direction, maxDistance, hit)) return false;
    // A shape that is not finite gives NaN sums that pass every comparison above: no hit.
    if (!(hit.distance >= 0.0f && hit.distance <= maxDistance)) return false;
    return distanceOutside(s, origin) > surfaceTolerance(origin);
}

}  // namespace eng
