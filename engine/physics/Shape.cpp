/*
 * Builds collider shapes, computes their world boxes and moves them rigidly. The factories bring
 * their input into the form the other functions count on: radii and half extents without sign,
 * unit axes and a unit normal. boundsOf() and transformed() then switch on the type and touch just
 * the fields that type uses.
 */
#include "engine/physics/Shape.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/HeightField.h"

namespace eng {

Shape Shape::sphere(glm::vec3 centre, float radius) {
    Shape s;
    s.type = ShapeType::Sphere;
    s.centre = centre;
    s.radius = std::fabs(radius);
    return s;
}

Shape Shape::box(glm::vec3 centre, glm::vec3 halfExtents, glm::quat rotation) {
    Shape s;
    s.type = ShapeType::Box;
    s.centre = centre;
    s.halfExtents = glm::abs(halfExtents);
    // Normalized first, since a quaternion of another length would give axes that are not unit
    // length and distort the box.
    s.axes = glm::mat3_cast(glm::normalize(rotation));
    return s;
}

Shape Shape::capsule(glm::vec3 capA, glm::vec3 capB, float radius) {
    Shape s;
    s.type = ShapeType::Capsule;
    // Ends (0, 0, 0) and (0, 2, 0) give centre (0, 1, 0) and half axis (0, 1, 0); the round caps
    // reach a radius beyond them.
    s.centre = (capA + capB) * 0.5f;
    s.halfAxis = (capB - capA) * 0.5f;
    s.radius = std::fabs(radius);
    return s;
}

Shape Shape::plane(glm::vec3 point, glm::vec3 normal) {
    Shape s;
    s.type = ShapeType::Plane;
    s.centre = point;
    const float len = glm::length(normal);
    // A zero or NaN length fails the test and the plane faces up.
    s.normal = len > 0.0f ? normal / len : glm::vec3(0, 1, 0);
    return s;
}

Shape Shape::heightField(const HeightField& field, glm::vec3 origin) {
    Shape s;
    s.type = ShapeType::HeightField;
    s.centre = origin;
    s.field = &field;
    return s;
}

namespace {
// Bounds are padded a little so that rounding in the tree's box tests can never cut off a ray
// that the exact shape test would accept.
inline Bounds padded(glm::vec3 centre, glm::vec3 half) {
    // The relative part grows with the coordinates, as float rounding does: about 4 mm at 1000 m.
    // The constant part covers shapes near the origin.
    const glm::vec3 pad = (glm::abs(centre) + half) * 4e-6f + 1e-5f;
    return {centre - half - pad, centre + half + pad};
}

Bounds planeBounds(const Shape& s) {
    // A quarter of the float limit, so that the box's size, max - min, stays finite.
    constexpr float kBig = std::numeric_limits<float>::max() * 0.25f;
    Bounds b{glm::vec3(-kBig), glm::vec3(kBig)};
    // An axis-aligned plane bounds one side exactly.
    for (int i = 0; i < 3; ++i) {
        // A floor at y = 2 facing up gets max.y = 2.001 and stays open on its other five sides; a
        // tilted plane stays open on all six.
        if (std::fabs(s.normal[i]) > 0.99999f) {
            if (s.normal[i] > 0.0f)
                b.max[i] = s.centre[i] + 1e-3f;
            else
                b.min[i] = s.centre[i] - 1e-3f;
        }
    }
    return b;
}
}  // namespace

Bounds boundsOf(const Shape& s) {
    switch (s.type) {
        case ShapeType::Sphere: return padded(s.centre, glm::vec3(s.radius));
        case ShapeType::Box: {
            const glm::mat3& a = s.axes;
            const glm::vec3 h = s.halfExtents;
            // Sums each axis's reach along the world axes: a unit half-extent cube turned 45°
            // about y reaches 1.414 in x and z, 1 in y.
            return padded(s.centre, glm::abs(a[0]) * h.x + glm::abs(a[1]) * h.y + glm::abs(a[2]) * h.z);
        }
        case ShapeType::Capsule: return padded(s.centre, glm::abs(s.halfAxis) + s.radius);
        case ShapeType::Plane: return planeBounds(s);
        case ShapeType::HeightField: {
            // Without a field the box shrinks to a padded point at the centre.
            const Bounds local = s.field ? s.field->localBounds() : Bounds{glm::vec3(0), glm::vec3(0)};
            return padded(s.centre + local.centre(), local.size() * 0.5f);
        }
    }
    return {};
}

Shape transformed(const Shape& shape, glm::quat rotation, glm::vec3 offset) {
    return transformed(shape, glm::mat3_cast(glm::normalize(rotation)), offset);
}

// `r` is used as given and must be a pure rotation: a scale in it would stretch the axes but not
// the radius.
Shape transformed(const Shape& shape, const glm::mat3& r, glm::vec3 offset) {
    Shape s = shape;
    switch (s.type) {
        case ShapeType::Sphere: s.centre = r * s.centre + offset; break;
        case ShapeType::Box:
            s.centre = r * s.centre + offset;
            s.axes = r * s.axes;
            break;
        case ShapeType::Capsule:
            s.centre = r * s.centre + offset;
            s.halfAxis = r * s.halfAxis;
            break;
        case ShapeType::Plane:
        case ShapeType::HeightField: s.centre += offset; break;
    }
    return s;
}

}  // namespace eng
