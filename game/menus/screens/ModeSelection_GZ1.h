#pragma once
// The mode selection screen: opens modes by hunt progress when it starts.
//
//   "Unlocked" > 5    children 0 and 2 of levelsContent[1] and levelsContent[3] hidden
//   "Unlocked" > 9    the same for levelsContent[2]
//   then              time scale 1; "ModeOpen" kept within 1..3 (0 or less -> 1, more than
//                     2 -> 3) and copied into levelOpen; the store is flushed
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class ModeSelection_GZ1 : public eng::Component {
public:
    static eng::Ref<ModeSelection_GZ1> inst;

    // Scene-configured: entries 1, 2 and 3 are the modes that open with progress.
    std::vector<eng::Ref<eng::GameObject>> levelsContent;
    // Copy of "ModeOpen" after the clamp.
    int levelOpen = 0;

    void Awake() override;
    void Start() override;

private:
    void openMode(int entry);
};
