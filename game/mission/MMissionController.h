#pragma once
// One per mission object: the mission's content, and its set-up and tear-down.
//
// Set-up, each time the mission object becomes active (MGameController.ActivateMission):
//   1. the record: killedAnimalCount 0, totalAnimalToKill = animalsToKill, reward = missionReward;
//   2. the objective dialog gets `statement` and is shown (typing starts);
//   3. a copy of each animal template is spawned where the template stands, and its waypoint
//      mover is given paths[i] (an object whose children are the points); animals beyond the
//      last path are not spawned (one log line); an empty entry of either list is skipped;
//   4. the player is put at playerSpawnPosition, the drone at droneSpawnPoint (position, then
//      rotation; the drone's flight controller takes that point as its start).
// Tear-down, each time it becomes inactive: every spawned animal that still exists is removed,
// and the record's kills and target go back to 0 (the reward stays for the completion dialog).
// The player, the drone and the objective dialog are MGameController.Instance's.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SkippedRefs.h"
#include "engine/core/Transform.h"

class MMissionController : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> animals;  // templates
    std::vector<eng::Ref<eng::GameObject>> paths;    // paths[i] is the path of animals[i]
    std::string statement;                           // the objective text
    eng::Ref<eng::Transform> playerSpawnPosition;
    eng::Ref<eng::Transform> droneSpawnPoint;
    int minutes = 2;   // time allowance carried with the mission; unused
    int seconds = 10;  // likewise
    int animalsToKill = 0;
    int missionReward = 1000;  // coins

    void OnEnable() override;
    void OnDisable() override;

    const std::vector<eng::Ref<eng::GameObject>>& SpawnedAnimals() const { return spawnedObj; }

private:
    void ShowObjective();
    void SpawnAnimals();
    void SpawnAnimal(std::size_t index);
    void PlaceAtSpawnPoints();

    std::vector<eng::Ref<eng::GameObject>> spawnedObj;
    eng::SkippedRefs skipped_;
};
