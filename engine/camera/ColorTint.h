#pragma once
// A colour-tint image effect on a camera: while enabled, the front end multiplies the
// camera's picture by `color` (RGBA, 0..1). Headless it is plain state.
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace eng {

class ColorTint : public Component {
public:
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace eng
