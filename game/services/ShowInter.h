#pragma once
// Shows interstitial `index` each time its object becomes active, when the advertising
// service exists; without it nothing is shown and nothing is reported.
#include "engine/core/Component.h"

class ShowInter : public eng::Component {
public:
    int index = 0;  // scene-configured placement

    void OnEnable() override;
};
