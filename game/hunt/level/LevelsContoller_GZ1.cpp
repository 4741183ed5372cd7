// Start-up and spawning of the hunt level controller (thermal mode: LevelsContoller_GZ1Thermal.cpp).
#include "game/hunt/level/LevelsContoller_GZ1.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/OperationBinding.h"
#include "game/hunt/level/HuntLevelRules.h"
#include "game/hunt/level/Level_Managerss.h"
#include "game/hunt/level/MissionController.h"
#include "game/hunt/level/SpawnDraw.h"
#include "game/hunt/level/Timer.h"
#include "game/state/GlobalScripts.h"

eng::Ref<LevelsContoller_GZ1> LevelsContoller_GZ1::instance;

namespace {

// Keeps child order, so an index into the result matches the child index under root. A null root
// gives an empty list.
std::vector<eng::Ref<eng::GameObject>> childrenOf(const eng::Ref<eng::GameObject>& root) {
    std::vector<eng::Ref<eng::GameObject>> out;
    if (!root) return out;
    for (eng::Transform* child : root->transform().children()) out.emplace_back(&child->gameObject());
    return out;
}

// Target count of a prepared level object (levels above 14).
int levelObjectTargetCount(eng::Log& log) {
    Level_Managerss* manager = Level_Managerss::instance.get();
    if (!manager) {
        log.error("LevelsContoller_GZ1: no level manager in the scene; no animals counted");
        return 0;
    }
    // The element comes from the manager's own index, not from the current level as in
    // Level_Managerss::Start, so the two scene settings have to agree. An index outside the table
    // gives null and ends in the error below.
    eng::GameObject* level = HuntLevelRules::entry(manager->levels, manager->index, eng::Ref<eng::GameObject>{}, log,
                                                   "Level_Managerss.levels")
                                 .get();
    MissionController* variant = level ? level->getComponent<MissionController>() : nullptr;
    if (!variant) {
        log.error("LevelsContoller_GZ1: level object " + std::to_string(manager->index) +
                  " has no MissionController; no animals counted");
        return 0;
    }
    return variant->Total_TargetCount;
}

}  // namespace

void LevelsContoller_GZ1::Awake() { instance = this; }

// The order matters: the target count and both point lists must be ready before
// Target_Instantiater runs, since EnemyGenerator draws from isallocated and indexes
// RandomPostions.
void LevelsContoller_GZ1::Start() {
    const int level = GlobalScripts::CurrLevelIndex;
    Total_TargetCount = level > HuntLevelRules::kLastBuiltLevel
                            ? levelObjectTargetCount(log())
                            : HuntLevelRules::entry(TargetCount, level, 0, log(), "LevelsContoller_GZ1.TargetCount");
    // A level without a TimeCount entry gets 300 seconds, whereas a missing TargetCount entry
    // above gives 0 and so no animals.
    const float limit = HuntLevelRules::entry(TimeCount, level, 300.0f, log(), "LevelsContoller_GZ1.TimeCount");
    log().write("LevelIndex   " + std::to_string(level));
    log().write(HuntLevelRules::numberText(limit));
    if (Timer* timer = missing_.need(*this, Timer::timemanager, "Timer")) timer->time = limit;
    AssignedTarget_RandomPostion(0);
    AssignedPlayer_RandomPostion(0);
    Target_Instantiater();
}

void LevelsContoller_GZ1::AssignedTarget_RandomPostion(int /*TempIndex*/) {
    if (!Targets_Root) missing_.report(*this, "Targets_Root");
    RandomPostions = childrenOf(Targets_Root);
    // This marks every point as free and keeps the list as long as RandomPostions, because a drawn
    // slot indexes both. Running it again after spawning forgets which points are occupied.
    isallocated.assign(RandomPostions.size(), 0);
}

void LevelsContoller_GZ1::AssignedPlayer_RandomPostion(int /*TempIndex*/) {
    if (!Player_Root) missing_.report(*this, "Player_Root");
    PlayerPostions = childrenOf(Player_Root);
}

void LevelsContoller_GZ1::Target_Instantiater() {
    if (Total_TargetCount <= 0) return;
    // All entries exist and are empty before the loop, so EnemyGenerator can store by index, and
    // an animal that could not be placed leaves its entry empty.
    Animals.assign(static_cast<std::size_t>(Total_TargetCount), eng::Ref<eng::GameObject>{});
    for (int k = 0; k < Total_TargetCount; ++k) EnemyGenerator(k);
}

void LevelsContoller_GZ1::EnemyGenerator(int animalCount) {
    const int level = GlobalScripts::CurrLevelIndex;
    // Prepared levels bring their own animals, so nothing is copied here and the entries sized by
    // Target_Instantiater stay empty on this path.
    if (level > HuntLevelRules::kLastBuiltLevel) return;
    if (animalCount < 0 || static_cast<std::size_t>(animalCount) >= Animals.size()) {
        log().error("LevelsContoller_GZ1: no Animals entry " + std::to_string(animalCount));
        return;
    }
    // Levels 13 and 14 reuse templates 0 and 1, so the child index is not always the level number.
    const int templateIndex = HuntLevelRules::templateChild(level);
    eng::Transform* templ =
        TargetsObject ? TargetsObject->transform().child(static_cast<std::size_t>(templateIndex)) : nullptr;
    if (!templ) {
        missing_.report(*this, "animal template " + std::to_string(templateIndex) + " (a child of TargetsObject)");
        return;
    }
    // Levels 0 to 4 pass 4 as the limit of the draw, and later levels pass the full number of
    // spawn points. A negative slot means no point could be drawn.
    const int slot = SpawnDraw::take(random(), isallocated, level <= 4 ? 4 : static_cast<int>(isallocated.size()));
    if (slot < 0) {
        // The flag keeps the loop in Target_Instantiater from repeating the message. With six
        // animals and four usable points, the call for animalCount 4 logs "placed 4 of 6" and the
        // call for 5 returns silently.
        if (!spawnLimitLogged_) {
            log().error("LevelsContoller_GZ1: more animals than spawn points; placed " + std::to_string(animalCount) +
                        " of " + std::to_string(Total_TargetCount));
            spawnLimitLogged_ = true;
        }
        return;
    }
    if (level == 13) {
        log().write("temp index " + std::to_string(slot));
        log().write("Animals" + std::to_string(animalCount));
    }
    eng::GameObject* point = RandomPostions[static_cast<std::size_t>(slot)].get();
    if (!point) return;  // a spawn point removed since it was collected
    eng::GameObject& copy =
        engine().instantiate(templ->gameObject(), point->transform().position(), point->transform().rotation());
    Animals[static_cast<std::size_t>(animalCount)] = &copy;
    // The organ lists are rebuilt after each copy, so they include the organs of the newest animal
    // and are complete once the last one is placed.
    gatherOrgans();
}

// Each list is replaced, not extended, by a search over tags, so repeated calls add no duplicates.
// The search is not limited to Animals and takes whatever object carries the tag.
void LevelsContoller_GZ1::gatherOrgans() {
    auto gather = [this](const char* tag) {
        std::vector<eng::Ref<eng::GameObject>> out;
        for (eng::GameObject* o : engine().findObjectsWithTag(tag)) out.emplace_back(o);
        return out;
    };
    AnimalLungs = gather("Lungs");
    AnimalBrain = gather("Brain");
    AnimalHeart = gather("Heart");
}

// MainPlayer is set even if PlayerPosNo has no matching point; the player then stays where it was
// but is still shown. PlayerPostions must have been filled by AssignedPlayer_RandomPostion before
// this call.
void LevelsContoller_GZ1::ActiveMainPlayer(eng::GameObject& player) {
    HuntLevelRules::placePlayer(player, PlayerPostions, PlayerPosNo, log(), "LevelsContoller_GZ1.PlayerPostions");
    MainPlayer = &player;
}

// If no object is found at the path, playerAt logs the error and MainPlayer keeps its earlier
// value.
void LevelsContoller_GZ1::ActiveMainPlayerAt(const std::string& playerPath) {
    if (eng::GameObject* player =
            HuntLevelRules::playerAt(engine(), playerPath, log(), "LevelsContoller_GZ1.ActiveMainPlayer")) {
        ActiveMainPlayer(*player);
    }
}
