#pragma once
// The level manager: switches on the prepared level object of hunt levels above 14
// (levels[CurrLevelIndex - 15]). `index` names the element whose MissionController supplies
// the hunt controller's target count.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class Level_Managerss : public eng::Component {
public:
    static eng::Ref<Level_Managerss> instance;

    std::vector<eng::Ref<eng::GameObject>> levels;  // scene-configured; element 0 is level 15
    int index = 0;                                  // scene-configured

    void Awake() override;
    void Start() override;
};
