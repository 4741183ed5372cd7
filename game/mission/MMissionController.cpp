/*
 * Sets a mission up when its object goes active and takes it down when it goes inactive. OnEnable
 * fills the shared MGameManager record, shows the objective, spawns the animals and places the
 * player and the drone; OnDisable clears the counts and removes the animals listed in spawnedObj.
 * The dialog, player and drone come from MGameController::Instance, which must be set by then;
 * without it those steps are reported and skipped, and the animals still spawn.
 */
#include "game/mission/MMissionController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/WaypointMover.h"
#include "game/mission/MGameController.h"
#include "game/mission/MGameManager.h"
#include "game/mission/MObjectiveDialog.h"
#include "game/mission/kit/DroneFlightController.h"

void MMissionController::OnEnable() {
    MGameManager& record = MGameManager::Instance();
    record.killedAnimalCount = 0;
    record.totalAnimalToKill = animalsToKill;
    record.reward = missionReward;
    ShowObjective();
    SpawnAnimals();
    PlaceAtSpawnPoints();
}

// A mission left (completed, or its scene gone) leaves no kills behind in the record: a stale
// "one animal left" would put the next shot anywhere, a hunt level too, into the last-kill view.
// The reward stays for the completion dialog.
void MMissionController::OnDisable() {
    MGameManager& record = MGameManager::Instance();
    record.killedAnimalCount = 0;
    record.totalAnimalToKill = 0;
    for (const auto& animal : spawnedObj) {
        // Animals already gone read as null, and those already queued for removal are passed over,
        // so none is destroyed twice.
        if (eng::GameObject* spawned = animal.get(); spawned && !spawned->isScheduledForRemoval()) {
            engine().destroy(*spawned);
        }
    }
}

void MMissionController::ShowObjective() {
    MGameController* controller = MGameController::Instance.get();
    MObjectiveDialog* dialog = controller ? controller->objectiveDialog.get() : nullptr;
    if (!dialog) {
        skipped_.report(*this, "objective dialog (MGameController.Instance.objectiveDialog)");
        return;
    }
    // The text goes in before the dialog is activated, so the dialog never appears with an earlier
    // mission's statement.
    dialog->SetStatement(statement);
    dialog->gameObject().setActive(true);
}

void MMissionController::SpawnAnimals() {
    if (paths.size() < animals.size()) {
        log().error("MMissionController '" + gameObject().name() + "': " + std::to_string(animals.size()) +
                    " animals but " + std::to_string(paths.size()) + " paths; animals without a path are not spawned");
    }
    // The shorter list sets the number: five animals with three paths spawn animals 0 to 2.
    for (std::size_t i = 0; i < animals.size() && i < paths.size(); ++i) SpawnAnimal(i);
}

void MMissionController::SpawnAnimal(std::size_t index) {
    const eng::GameObject* original = animals[index].get();
    if (!original) {
        skipped_.report(*this, "animals[" + std::to_string(index) + "]");
        return;
    }
    eng::GameObject& copy = engine().instantiate(*original);
    // Recorded before the mover and path checks, so a copy that ends up without a path is still
    // removed by OnDisable.
    spawnedObj.emplace_back(&copy);
    auto* mover = copy.getComponentInChildren<eng::WaypointMover>(true);
    eng::GameObject* path = paths[index].get();
    const std::string entry = "[" + std::to_string(index) + "]";
    if (!mover) skipped_.report(*this, "waypoint mover on animals" + entry);
    if (!path) skipped_.report(*this, "paths" + entry);
    if (mover && path) mover->setPath(*path);
}

void MMissionController::PlaceAtSpawnPoints() {
    MGameController* controller = MGameController::Instance.get();
    if (!controller) {
        skipped_.report(*this, "MGameController.Instance to place the player and the drone");
        return;
    }
    eng::GameObject* player = controller->player.get();
    // The player is tested first, so a missing spawn point is reported only when there is a player
    // to move. The drone below follows the same rule.
    if (player && skipped_.need(*this, playerSpawnPosition, "playerSpawnPosition")) {
        player->transform().setPosition(playerSpawnPosition->position());
        player->transform().setRotation(playerSpawnPosition->rotation());
    }
    eng::GameObject* drone = controller->drone.get();
    if (drone && skipped_.need(*this, droneSpawnPoint, "droneSpawnPoint")) {
        drone->transform().setPosition(droneSpawnPoint->position());
        drone->transform().setRotation(droneSpawnPoint->rotation());
        if (auto* flight = drone->getComponent<DroneFlightController>()) {
            // Moving the drone is not enough: boarding calls ResetToStart, so the start pose has
            // to move to the spawn point as well.
            flight->SetStartPose(droneSpawnPoint->position(), droneSpawnPoint->rotation());
        }
    }
}
