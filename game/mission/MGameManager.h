#pragma once
// The mission record: which mission is being played, its kills, its target and its reward.
//
// Not a scene component: one plain object for the run of the game, created on the first call
// of `Instance()` and never destroyed, so it carries the choice from the mission list into the
// island and from one mission to the next.
//
//   MGameManager::Instance().MissionNumber       chosen mission (selection, completion dialog)
//   MGameManager::Instance().killedAnimalCount   kills in the running mission (DamageManager.Die)
//   MGameManager::Instance().totalAnimalToKill   kills needed (mission set-up)
//   MGameManager::Instance().reward              coins paid on completion (success panel)
//
// Each field is also in the statics table as "MGameManager.<field>".
#include <string>

class MGameManager {
public:
    // The one record, created on first use.
    static MGameManager& Instance();

    std::string MissionMode = "Career";  // kept for content; nothing reads it
    int MissionNumber = 0;               // index into MGameController.missions
    int killedAnimalCount = 0;           // animals killed in the current mission
    int totalAnimalToKill = 0;           // kills needed to complete it
    int reward = 0;                      // coins for completing it

    // Puts the record back to its start values (tests; statics resetAll does the same).
    static void Reset();
};
