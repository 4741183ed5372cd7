/*
 * Turns the shape text of a primitive into its enum and reports a text that names none. kind() and
 * OnEnable() share one case-insensitive lookup, so a text logged as unknown is exactly one that
 * kind() gives as Box.
 */
#include "engine/render/PrimitiveShape.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

bool known(const std::string& name, PrimitiveShape::Shape& out) {
    std::string lower(name);
    // The lambda takes unsigned char because std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "box")
        out = PrimitiveShape::Shape::Box;
    else if (lower == "sphere")
        out = PrimitiveShape::Shape::Sphere;
    else if (lower == "cylinder")
        out = PrimitiveShape::Shape::Cylinder;
    else if (lower == "cone")
        out = PrimitiveShape::Shape::Cone;
    else
        return false;
    return true;
}

}  // namespace

PrimitiveShape::Shape PrimitiveShape::kind() const {
    Shape s = Shape::Box;
    return known(shape, s) ? s : Shape::Box;
}

glm::vec3 PrimitiveShape::extent() const { return glm::abs(size); }

void PrimitiveShape::OnEnable() {
    Shape s = Shape::Box;
    // A known name leaves reported_ false, so a bad text set later is still reported at the next
    // enable.
    if (reported_ || known(shape, s)) return;
    reported_ = true;
    log().error("PrimitiveShape on '" + gameObject().name() + "': unknown shape '" + shape.substr(0, 40) +
                "' (box, sphere, cylinder or cone); drawn as a box");
}

}  // namespace eng
