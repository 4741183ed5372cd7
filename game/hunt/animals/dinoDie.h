#pragma once
// On dead dinosaur objects: at start the clip "Death" of the object's clip animation plays at
// half speed. No animation or no such clip: reported once by the animation, nothing else.
#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class dinoDie : public eng::Component {
public:
    void Start() override;

private:
    eng::Ref<eng::Animation> anim;
};
