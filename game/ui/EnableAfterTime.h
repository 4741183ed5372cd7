#pragma once
// Shows `obj` 3 s of scaled game time after each activation of its own object.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SkippedRefs.h"

class EnableAfterTime : public eng::Component {
public:
    eng::Ref<eng::GameObject> obj;

    void OnEnable() override;
    void EnableIT();

private:
    eng::SkippedRefs skipped_;
};
