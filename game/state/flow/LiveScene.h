#pragma once
// The live-view switch. Becoming active: every object in `live` is activated, then `Camera1`
// deactivated. Becoming inactive: every object in `live` is deactivated, then `Camera1`
// activated. A missing entry is skipped (reported once, when the switch becomes active).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class LiveScene : public eng::Component {
public:
    // Scene-configured.
    std::vector<eng::Ref<eng::GameObject>> live;
    eng::Ref<eng::GameObject> Camera1;

    void OnEnable() override;
    void OnDisable() override;

private:
    void setLive(bool on, bool report);
};
