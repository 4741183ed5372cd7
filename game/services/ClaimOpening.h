#pragma once
// The calendar's claim button on opening. The calendar itself shows the button only for the
// very first claim, and the end of a wait shows it only while that wait is watched; a wait
// that ended in an earlier opening (the player went hunting, or quit, before claiming) left
// "T" at 0 with a day still to claim and nothing that showed the button again.
//
// Whenever the calendar becomes active (the menu opens, or the main panel comes back) with a
// day to claim ("reward" 0..29) and no wait running ("T" not 1), this shows `claimbtn` and the
// claim area two levels above it. With a wait running, or all 30 days claimed, it leaves the
// button as it is.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SkippedRefs.h"

class ClaimOpening : public eng::Component {
public:
    eng::Ref<eng::GameObject> claimbtn;

    void OnEnable() override;

    // True when a calendar opened now has a day to claim and no wait running.
    static bool claimDue();

private:
    eng::SkippedRefs skips_;
};
