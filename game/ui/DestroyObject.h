#pragma once
// A dead body's clean-up: at first start its clip "deer_died" plays at `animationSpeed`
// (when the object has a clip-based animation with that clip), and the object is removed
// 5 s of scaled game time later.
#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class DestroyObject : public eng::Component {
public:
    eng::Ref<eng::Animation> anim;  // replaced at start by the object's own animation
    float animationSpeed = 0.0f;

    void Start() override;
};
