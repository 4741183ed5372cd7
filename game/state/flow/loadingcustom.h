#pragma once
// A custom loading overlay that content removes when it is done with it.
#include "engine/core/Component.h"

class loadingcustom : public eng::Component {
public:
    // Removes the object carrying this component (at the end of the frame).
    void LoadIT();
};
