#pragma once
// Separation between two shapes: the gap between their surfaces and the direction that parts
// them. Used by trigger contacts, the character mover and rigid bodies meeting the ground; the
// ray casts do not need it.
//
// Convex shapes (sphere, box, capsule) are a core (point, box or segment) grown by a radius;
// the distance between cores comes from a GJK search run in double precision, and the radii
// are subtracted afterwards. Shapes whose cores overlap (a body sunk deep into a rock, a box
// resting in a box) get their real depth from a separating-axis search over the cores: the
// normal is the axis of least overlap (for a point or segment in a box, its nearest face), the
// depth that overlap plus both radii. A height-field triangle pushes out of its upper side only.
#include <glm/vec3.hpp>

#include "engine/physics/Shape.h"

namespace eng {

struct Separation {
    float distance = 0.0f;               // surface gap in metres; negative: overlap depth
    glm::vec3 normal{0.0f, 1.0f, 0.0f};  // unit, from b toward a: moving a along it parts them
};

// `a` must be convex (sphere, box or capsule); `b` may be any shape. False when there is
// nothing to measure (b is a height field and a lies wholly outside its grid).
bool separation(const Shape& a, const Shape& b, Separation& out);

// Whether two shapes touch or overlap (any pair; ground against ground is never reported).
bool shapesOverlap(const Shape& a, const Shape& b);

}  // namespace eng
