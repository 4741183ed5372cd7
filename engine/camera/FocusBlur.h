#pragma once
// A depth-of-field image effect on a camera: while enabled, the front end keeps sharp what
// lies `focusDistance` world units ahead and blurs the rest, more with a wider `aperture`.
// Headless it is plain state.
#include "engine/core/Component.h"

namespace eng {

class FocusBlur : public Component {
public:
    float focusDistance = 10.0f;  // world units
    float aperture = 0.5f;        // 0..1
};

}  // namespace eng
