#pragma once
// Data only: an effect template and how long it lives. Nothing in the game reads them.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class HitEffect : public eng::Component {
public:
    eng::Ref<eng::GameObject> Effect;
    float DestroyAfter = 5.0f;  // seconds, never below 0

    void Awake() override;
};
