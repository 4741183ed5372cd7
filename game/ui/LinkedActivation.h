#pragma once
// Keeps `native` shown exactly while its own object is active.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SkippedRefs.h"

class LinkedActivation : public eng::Component {
public:
    eng::Ref<eng::GameObject> native;

    void OnEnable() override;
    void OnDisable() override;

private:
    eng::SkippedRefs skipped_;
};
