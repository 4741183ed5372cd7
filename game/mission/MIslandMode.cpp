/*
 * Applies a choice made in an earlier scene: ChooseMissions and ChooseHunts only set the static
 * flag, which outlives the scene, and Awake later shows or hides the object lists by it.
 */
#include "game/mission/MIslandMode.h"

#include <string>

#include "engine/core/Log.h"
#include "game/menus/screens/Guns_Selection_GZ1.h"

bool MIslandMode::missions = false;

void MIslandMode::Awake() {
    // Comes before the empty-list return, so a component that has no objects and serves only to
    // forget the choice still clears it.
    if (forgetChoice) missions = false;
    if (huntObjects.empty() && missionObjects.empty()) return;
    log().write(std::string("MIslandMode: the island plays ") + (missions ? "a mission" : "a hunt level"));
    if (missions) {
        SetAll(huntObjects, false, "huntObjects");
        SetAll(missionObjects, true, "missionObjects");
        ShowChosenRifle();
    } else {
        SetAll(missionObjects, false, "missionObjects");
    }
}

void MIslandMode::ChooseMissions() { missions = true; }

void MIslandMode::ChooseHunts() { missions = false; }

void MIslandMode::SetAll(const std::vector<eng::Ref<eng::GameObject>>& objects, bool shown, const char* field) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (eng::GameObject* object = objects[i].get()) {
            object->setActive(shown);
        } else {
            skipped_.report(*this, std::string(field) + "[" + std::to_string(i) + "]");
        }
    }
}

void MIslandMode::ShowChosenRifle() {
    if (missionRifles.empty()) return;
    const int chosen = Guns_Selection_GZ1::g_no;
    // With four rifles and g_no 2, rifle 2 is shown and 0, 1 and 3 are hidden. A g_no of 4 or -1
    // returns before the loop, so no rifle changes.
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= missionRifles.size()) {
        log().error("MIslandMode: rifle " + std::to_string(chosen) + " is outside its " +
                    std::to_string(missionRifles.size()) + " mission rifles; the rig keeps its own");
        return;
    }
    for (std::size_t i = 0; i < missionRifles.size(); ++i) {
        if (eng::GameObject* rifle = missionRifles[i].get()) rifle->setActive(i == static_cast<std::size_t>(chosen));
    }
}
