#pragma once
// The island holds both ways of play, the hunt levels and the missions; MIslandMode decides,
// as the island loads, which one this visit plays. Without it both would run at once, and the
// hunt HUD's presence would turn every mission kill into a hunt kill.
//
//   `missions` (static) | each object of huntObjects | each object of missionObjects
//   --------------------+----------------------------+------------------------------
//   false (the default) | left as it is              | hidden
//   true                | hidden                     | shown
//
// The choice is made in Awake, before the hidden side wakes: content puts this component ahead
// of both sides (an include of the island is built before the island's own objects).
// In a mission the hunt HUD, which shows the rifle of Guns_Selection_GZ1.g_no on the hunt rig,
// is hidden: this shows that rifle among `missionRifles` (the mission rig's models by rifle
// index) and hides the others.
// ChooseMissions is bound to the mission menu's PLAY; an MIslandMode with `forgetChoice` (the
// main menu's) clears the choice when it wakes, so every other way into the island plays a hunt
// level, and the mission restarts, which reload the island without passing the menu, keep it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SkippedRefs.h"

class MIslandMode : public eng::Component {
public:
    static bool missions;  // the next island visit plays a mission

    std::vector<eng::Ref<eng::GameObject>> huntObjects;
    std::vector<eng::Ref<eng::GameObject>> missionObjects;
    std::vector<eng::Ref<eng::GameObject>> missionRifles;  // index = Guns_Selection_GZ1.g_no
    bool forgetChoice = false;

    void Awake() override;

    void ChooseMissions();
    void ChooseHunts();

private:
    void SetAll(const std::vector<eng::Ref<eng::GameObject>>& objects, bool shown, const char* field);
    void ShowChosenRifle();

    eng::SkippedRefs skipped_;
};
