#pragma once
// The geometry of one collider, in world space (metres).
//
//   Sphere       centre, radius.
//   Box          centre, half extents along its own axes, `axes` (columns: the box's x, y, z in
//                world, unit length).
//   Capsule      the core segment centre ± halfAxis, radius around it.
//   Plane        a point on it and its unit normal; the solid side is behind the normal.
//   HeightField  a grid of heights (see HeightField) placed with its origin corner at `centre`;
//                the solid is everything under the surface over the grid.
// Planes and height fields are the ground: they are never part of the query trees and are
// tested on their own. A shape does not own its height field; the field must outlive it.
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/Bounds.h"

namespace eng {

class HeightField;

enum class ShapeType : std::uint8_t { Sphere, Box, Capsule, Plane, HeightField };

struct Shape {
    ShapeType type = ShapeType::Sphere;
    float radius = 0.0f;
    glm::vec3 centre{0.0f};
    glm::vec3 halfExtents{0.0f};
    glm::vec3 halfAxis{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::mat3 axes{1.0f};
    const HeightField* field = nullptr;

    static Shape sphere(glm::vec3 centre, float radius);
    static Shape box(glm::vec3 centre, glm::vec3 halfExtents, glm::quat rotation = glm::quat(1, 0, 0, 0));
    static Shape capsule(glm::vec3 capA, glm::vec3 capB, float radius);
    static Shape plane(glm::vec3 point, glm::vec3 normal);
    static Shape heightField(const HeightField& field, glm::vec3 origin);

    bool isGround() const { return type == ShapeType::Plane || type == ShapeType::HeightField; }
};

// World bounds of a shape (planes: a box as large as floats allow on the open sides).
Bounds boundsOf(const Shape& shape);

// The same shape moved rigidly: rotated by `rotation` about the world origin, then shifted by
// `offset` (ground shapes keep their orientation and only shift).
Shape transformed(const Shape& shape, glm::quat rotation, glm::vec3 offset);
// The same with the rotation as a matrix (cheaper when many shapes share one rotation).
Shape transformed(const Shape& shape, const glm::mat3& rotation, glm::vec3 offset);

}  // namespace eng
