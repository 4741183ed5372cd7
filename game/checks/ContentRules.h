#pragma once
// The game's own rules for its content, checked by `sniper check-content` on a loaded scene
// through the kinds' public fields: what the loader cannot know and the game needs to run.
//
// Hunt levels (a scene with a `LevelsContoller_GZ1`), for every level index 0..59:
//   - `TimeCount`, `DummyMaterials`, `StandredMaterial` and the HUD's `kills` have its entry;
//   - levels 0..14: `TargetCount` has its entry and `TargetsObject` its template child
//     (`HuntLevelRules::templateChild`); no more animals than spawn points (children of
//     `Targets_Root`); `kills` equals the count spawned;
//   - levels 15..59: `Level_Managerss.levels[index - 15]` is an object with a
//     `MissionController` whose templates are all set, one `TargetCount` per template, whose
//     sum is its `Total_TargetCount` and `kills`, and fits its spawn points.
//   - every spawn point of a level is in sight from the level's player start (a ray from the
//     rig's eye height) or within the straight-line distance the rig sprints in its time.
// Missions: every `MGameController.missions` entry carries an `MMissionController`; every
// `MMissionController` has a path with points for each animal, no empty animal, and no more
// kills to make than animals.
#include <string>
#include <vector>

namespace eng {
class Engine;
}  // namespace eng

struct ContentRules {
    // One line per problem: "FILE: OBJECT PATH:KIND: what"; none for content that keeps them.
    // Not const: the line-of-sight test asks the scene's physics.
    static std::vector<std::string> check(eng::Engine& engine, const std::string& file);
};
