#pragma once
// The advertising set-up: when made it initialises the advertising service (user consent
// given), keeps its object across scene loads and becomes `Instance` (the latest made wins);
// when it first starts it loads rewarded video 0.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AdManager : public eng::Component {
public:
    static eng::Ref<AdManager> Instance;

    void Awake() override;
    void Start() override;
};
