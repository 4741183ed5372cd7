/*
 * Picks a test by shape type. Sphere, box and capsule compare squared distances with a squared
 * reach, which avoids a square root.
 */
#pragma once
// Whether a sphere touches a shape (touching counts; a sphere inside a shape overlaps it).
#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/ClosestPoint.h"
#include "engine/physics/HeightField.h"
#include "engine/physics/Shape.h"

namespace eng {

inline bool sphereOverlaps(const Shape& s, glm::vec3 c, float r) {
    switch (s.type) {
        case ShapeType::Sphere: {
            const glm::vec3 m = c - s.centre;
            const float reach = r + s.radius;
            return glm::dot(m, m) <= reach * reach;
        }
        case ShapeType::Box: {
            const glm::vec3 m = c - s.centre;
            glm::vec3 out(0.0f);
            for (int k = 0; k < 3; ++k) {
                const float l = glm::dot(s.axes[k], m);
                // Keeps only the part of the offset beyond the box: with half extent 2, l = 3
                // leaves 1 and l = 1.5 leaves 0, so a centre inside always overlaps.
                out[k] = l - std::clamp(l, -s.halfExtents[k], s.halfExtents[k]);
            }
            return glm::dot(out, out) <= r * r;
        }
        case ShapeType::Capsule: {
            const glm::vec3 q = closestOnSegment(c, s.centre - s.halfAxis, s.centre + s.halfAxis) - c;
            const float reach = r + s.radius;
            return glm::dot(q, q) <= reach * reach;
        }
        // The distance is signed, so a sphere at any depth behind the plane overlaps too.
        case ShapeType::Plane: return glm::dot(c - s.centre, s.normal) <= r;
        case ShapeType::HeightField: return s.field && s.field->overlapsSphere(c - s.centre, r);
    }
    return false;
}

}  // namespace eng
