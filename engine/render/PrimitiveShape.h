#pragma once
// How an object looks where no model is drawn: one flat-shaded primitive in a colour. Content
// gives an animal its body, head and legs (one shape per part object), or the rifle its
// barrel and stock; the desktop front end draws every enabled shape on an active object, and
// draws no stand-in for the colliders of an object that has a shape on it or above it.
//
// Shape: "box", "sphere", "cylinder" (upright, along the object's y axis) or "cone" (base
// down, tip up), matched without regard to case. An unknown name is reported in the log once,
// naming the object, and the shape is drawn as a box.
// Geometry in the object's local space: `size` is the full extent along x, y, z in metres
// (for a sphere, cylinder or cone x and z are the diameters), `center` the offset of the
// shape's centre from the object's origin; the object's own scale and rotation apply.
// Negative size components count by their magnitude.
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace eng {

class PrimitiveShape final : public Component {
public:
    enum class Shape { Box, Sphere, Cylinder, Cone };

    std::string shape = "box";
    glm::vec3 size{1.0f};
    glm::vec3 center{0.0f};
    glm::vec4 color{0.8f, 0.8f, 0.8f, 1.0f};  // linear RGBA, 0..1

    // The shape its name gives (Box for an unknown name).
    Shape kind() const;
    // Local-space extent, every component at least 0.
    glm::vec3 extent() const;

    void OnEnable() override;

private:
    bool reported_ = false;
};

}  // namespace eng
