#pragma once
// The level object's spawner for hunt levels above 14: at start it places TargetCount[t]
// copies of each template TargetsObject[t] on random spawn points, then switches the
// EnableObjects on and the DisableObjects off. It keeps no list of its animals.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class MissionController : public eng::Component {
public:
    static eng::Ref<MissionController> instance;

    // ---- scene-configured ----
    eng::Ref<eng::GameObject> Targets_Root;
    eng::Ref<eng::GameObject> Player_Root;
    std::vector<eng::Ref<eng::GameObject>> TargetsObject;
    std::vector<int> TargetCount;  // copies per template, same order
    int Total_TargetCount = 0;     // spawning only when above 0; read by the hunt controller
    std::vector<eng::Ref<eng::GameObject>> EnableObjects;
    std::vector<eng::Ref<eng::GameObject>> DisableObjects;

    // ---- state ----
    std::vector<eng::Ref<eng::GameObject>> RandomPostions;
    std::vector<int> isallocated;
    std::vector<eng::Ref<eng::GameObject>> PlayerPostions;
    int PlayerPosNo = 0;
    eng::Ref<eng::GameObject> MainPlayer;

    void Awake() override;
    void Start() override;

    void Target_Instantiater();
    void EnemyGenerator(int TargetIndex);
    void ActiveMainPlayer(eng::GameObject& player);
    void ActiveMainPlayerAt(const std::string& playerPath);

private:
    bool spawnLimitLogged_ = false;
};
