#pragma once
// Hides other objects while its own object is shown: when it becomes active, each of `covers`
// that is shown is hidden and remembered; when it becomes inactive, the remembered ones are
// shown again (those hidden before it came stay hidden). The content uses it where two pieces
// of the screen must never show together: the SCOPE button while the zoom slider (and with it
// UNSCOPE) is up, the island HUD's crosshair and readouts while a mission dialog is open (the
// HUD's canvas is drawn over the mission's).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class CoverWhileShown : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> covers;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<eng::Ref<eng::GameObject>> hidden_;
};
