#pragma once
// A trail drawn behind a moving object: while enabled, the front end leaves a ribbon of
// `width` world units along the path of the last `time` seconds. Headless it is plain state.
#include "engine/core/Component.h"

namespace eng {

class TrailRenderer : public Component {
public:
    float time = 0.2f;    // seconds of path the ribbon covers
    float width = 0.05f;  // world units
};

}  // namespace eng
