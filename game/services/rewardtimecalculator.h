#pragma once
// The wait between two daily claims: 23 h 58 min from the stored claim time, counted against
// the wall clock, so time spent outside the game counts and a wait goes on across restarts.
//
//   ClaimTime()  stores the current date and time under "claimTime", sets "T" = 1, hides the
//                claim button and shows the countdown line (bound to the claim press, beside
//                the calendar's Getreward).
//   every frame  while "T" is 1: `timecalculator` shows (23 - H) " : " (59 - M) " : " (60 - S)
//                for the elapsed hours, minutes and seconds; once 23 h 58 min have passed,
//                "T" = 0, the line empties and the claim button and the calendar show again.
// A claim time that cannot be read back ends the wait at once (one log line): the calendar
// must never lock the player out for good. A claim time ahead of the clock keeps the wait
// running until 23 h 58 min after it; meanwhile the line shows 23 : 59 : 60.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SkippedRefs.h"
#include "engine/ui/Text.h"

class rewardtimecalculator : public eng::Component {
public:
    eng::Ref<eng::GameObject> claimbtn;
    eng::Ref<eng::GameObject> RewardPanel;
    eng::Ref<eng::Text> timecalculator;
    std::string timenow;  // the last formatted current time

    static constexpr long kWaitSeconds = 23 * 3600 + 58 * 60;

    void Start() override;
    void Update() override;
    void ClaimTime();

private:
    std::string nowText() const;
    void endWait();

    eng::SkippedRefs skips_;
};
