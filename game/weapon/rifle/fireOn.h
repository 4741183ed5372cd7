#pragma once
// Spawns a copy of `bullet` at this object's position with no rotation, when `fire` is called
// (bound by the scene to a control or an animation event).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class fireOn : public eng::Component {
public:
    eng::Ref<eng::GameObject> bullet;  // template; a missing one is skipped

    void fire();
};
