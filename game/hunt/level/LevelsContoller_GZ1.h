#pragma once
// The hunt level controller: per level index it reads the target count and time limit from
// its tables, places copies of the level's animal on random spawn points and hands the limit to
// the level timer. Levels above 14 are built by their level object (Level_Managerss and
// MissionController); this controller only takes their count and time limit.
// It also runs thermal mode: 60 s of scaled game time of see-through materials and organ
// markers, available in challenge play.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SkippedRefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class LevelsContoller_GZ1 : public eng::Component {
public:
    static eng::Ref<LevelsContoller_GZ1> instance;

    // ---- scene-configured ----
    eng::Ref<eng::GameObject> Targets_Root;   // children: spawn points, in child order
    eng::Ref<eng::GameObject> Player_Root;    // children: player start points
    eng::Ref<eng::GameObject> TargetsObject;  // children: animal templates, one per level
    std::vector<float> TimeCount;             // seconds per level index
    std::vector<int> TargetCount;             // animals per level index 0..14
    // Material names per level index (see kit/SkinnedMeshRenderer.h).
    std::vector<std::string> DummyMaterials;    // see-through, thermal mode
    std::vector<std::string> StandredMaterial;  // normal
    eng::Ref<eng::Image> infraimg;              // thermal time bar, 1 down to 0

    // ---- state ----
    int Total_TargetCount = 0;
    std::vector<eng::Ref<eng::GameObject>> RandomPostions;
    std::vector<int> isallocated;  // 1 once an animal stands on that spawn point
    std::vector<eng::Ref<eng::GameObject>> PlayerPostions;
    int PlayerPosNo = 0;
    std::vector<eng::Ref<eng::GameObject>> Animals;  // spawn order; empty once destroyed
    std::vector<eng::Ref<eng::GameObject>> AnimalLungs;
    std::vector<eng::Ref<eng::GameObject>> AnimalBrain;
    std::vector<eng::Ref<eng::GameObject>> AnimalHeart;
    eng::Ref<eng::GameObject> MainPlayer;
    bool isInfrared = false;
    float infraTime = 60.0f;  // seconds of thermal mode left (scaled game time)
    eng::Ref<eng::Button> infra_btn;

    void Awake() override;
    void Start() override;
    void Update() override;

    void AssignedTarget_RandomPostion(int TempIndex);
    void AssignedPlayer_RandomPostion(int TempIndex);
    void Target_Instantiater();
    void EnemyGenerator(int animalCount);
    void ActiveMainPlayer(eng::GameObject& player);
    // Content form: the player object by path.
    void ActiveMainPlayerAt(const std::string& playerPath);
    void Infra_Active(eng::Button& btn);
    // Content form: the button object by path (a button's handler passes its own object).
    void Infra_ActiveAt(const std::string& buttonPath);
    void Infrared();

private:
    void thermalOn();
    void thermalOff();
    std::vector<eng::Ref<eng::GameObject>>& organsOfLevel();
    void gatherOrgans();
    void gatherLevelObjectAnimals();
    bool spawnPointsFull() const;

    bool spawnLimitLogged_ = false;
    eng::SkippedRefs missing_{"LevelsContoller_GZ1"};
};
