#pragma once
// The mission failure panel: an interstitial when it becomes active, restart and home buttons.
#include "engine/core/Component.h"

class MissionFailPanel : public eng::Component {
public:
    void OnEnable() override;
    void Restart();
    void GoHome();
};
