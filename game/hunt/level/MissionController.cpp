/*
 * Fills a level object with animals and places the player. Start turns the children of two root
 * objects into lists of points, and Target_Instantiater then calls EnemyGenerator once per wanted
 * copy. RandomPostions and isallocated are parallel: slot i of one describes slot i of the other,
 * so they must be rebuilt together. The player is placed separately, through ActiveMainPlayer,
 * which needs the point list made in Start.
 */
#include "game/hunt/level/MissionController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/OperationBinding.h"
#include "game/hunt/level/HuntLevelRules.h"
#include "game/hunt/level/SpawnDraw.h"

eng::Ref<MissionController> MissionController::instance;

namespace {
std::vector<eng::Ref<eng::GameObject>> childrenOf(const eng::Ref<eng::GameObject>& root) {
    std::vector<eng::Ref<eng::GameObject>> out;
    if (!root) return out;
    for (eng::Transform* child : root->transform().children()) out.emplace_back(&child->gameObject());
    return out;
}
}  // namespace

void MissionController::Awake() { instance = this; }

void MissionController::Start() {
    RandomPostions = childrenOf(Targets_Root);
    // 0 marks a free slot. Both lists must be ready before Target_Instantiater draws from them.
    isallocated.assign(RandomPostions.size(), 0);
    PlayerPostions = childrenOf(Player_Root);
    if (Total_TargetCount > 0) Target_Instantiater();
    for (const auto& object : EnableObjects) {
        if (object) object->setActive(true);
    }
    // Runs after the enabling loop, so an object found in both lists ends up inactive.
    for (const auto& object : DisableObjects) {
        if (object) object->setActive(false);
    }
}

// Counts of 2, 0 and 1 give the calls 0, 0, 2. Total_TargetCount only opens the gate in Start and
// does not limit the copies made here.
void MissionController::Target_Instantiater() {
    for (std::size_t t = 0; t < TargetsObject.size(); ++t) {
        const int copies =
            HuntLevelRules::entry(TargetCount, static_cast<int>(t), 0, log(), "MissionController.TargetCount");
        for (int c = 0; c < copies; ++c) EnemyGenerator(static_cast<int>(t));
    }
}

void MissionController::EnemyGenerator(int TargetIndex) {
    eng::GameObject* templ = HuntLevelRules::entry(TargetsObject, TargetIndex, eng::Ref<eng::GameObject>{}, log(),
                                                   "MissionController.TargetsObject")
                                 .get();
    // Checked before the draw, so an empty template uses up no spawn point.
    if (!templ) return;
    const int slot = SpawnDraw::take(random(), isallocated, static_cast<int>(isallocated.size()));
    if (slot < 0) {
        // The flag keeps this to one log line, however many copies are left over.
        if (!spawnLimitLogged_) {
            log().error("MissionController: more animals than spawn points; the rest are not placed");
            spawnLimitLogged_ = true;
        }
        return;
    }
    eng::GameObject* point = RandomPostions[static_cast<std::size_t>(slot)].get();
    // The slot stays marked as taken although no animal was placed on it.
    if (!point) return;
    engine().instantiate(*templ, point->transform().position(), point->transform().rotation());
}

void MissionController::ActiveMainPlayer(eng::GameObject& player) {
    HuntLevelRules::placePlayer(player, PlayerPostions, PlayerPosNo, log(), "MissionController.PlayerPostions");
    MainPlayer = &player;
}

void MissionController::ActiveMainPlayerAt(const std::string& playerPath) {
    if (eng::GameObject* player =
            HuntLevelRules::playerAt(engine(), playerPath, log(), "MissionController.ActiveMainPlayer")) {
        ActiveMainPlayer(*player);
    }
}
