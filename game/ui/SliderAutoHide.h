#pragma once
// Shows its object for 5 s of scaled game time after each activation, then hides it.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class SliderAutoHide : public eng::Component {
public:
    void OnEnable() override;
    eng::Routine AutoHide();
};
