#pragma once
// The 30-day reward calendar: each claim pays that day's coins into "Coins", marks the day as
// claimed and tints the next day green. The day counter "reward" (0..30) is the saved
// progress; the day flags are rebuilt from it at start.
//
// Set-up (Start), with r = "reward":
//   r == 0        flag day 1, show the claim button and the claim area two levels above it,
//                 tint day 1 green;
//   1 <= r <= 29  flag day r + 1, show the claimed marks of days 1..r, tint day r + 1 green;
//   otherwise     nothing (the calendar is done, or the counter is not one we wrote).
// Claim (`Getreward`, bound to the claim button): the first flagged day k pays its coins,
// sets `rewardText`, shows mark k, tints cell k white and cell k + 1 green, moves the flag on
// and stores "reward" = k; the button hides. With no day flagged it only hides the button.
// A day cell is the parent of its claimed mark and carries the tinted image.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SkippedRefs.h"
#include "engine/ui/Text.h"

class Mydailyreward : public eng::Component {
public:
    static constexpr int kDays = 30;

    eng::Ref<eng::GameObject> claimbtn;
    eng::Ref<eng::GameObject> d1claimed;
    eng::Ref<eng::GameObject> d2claimed;
    eng::Ref<eng::GameObject> d3claimed;
    eng::Ref<eng::GameObject> d4claimed;
    eng::Ref<eng::GameObject> d5claimed;
    eng::Ref<eng::GameObject> d6claimed;
    eng::Ref<eng::GameObject> d7claimed;
    eng::Ref<eng::GameObject> d8claimed;
    eng::Ref<eng::GameObject> d9claimed;
    eng::Ref<eng::GameObject> d10claimed;
    eng::Ref<eng::GameObject> d11claimed;
    eng::Ref<eng::GameObject> d12claimed;
    eng::Ref<eng::GameObject> d13claimed;
    eng::Ref<eng::GameObject> d14claimed;
    eng::Ref<eng::GameObject> d15claimed;
    eng::Ref<eng::GameObject> d16claimed;
    eng::Ref<eng::GameObject> d17claimed;
    eng::Ref<eng::GameObject> d18claimed;
    eng::Ref<eng::GameObject> d19claimed;
    eng::Ref<eng::GameObject> d20claimed;
    eng::Ref<eng::GameObject> d21claimed;
    eng::Ref<eng::GameObject> d22claimed;
    eng::Ref<eng::GameObject> d23claimed;
    eng::Ref<eng::GameObject> d24claimed;
    eng::Ref<eng::GameObject> d25claimed;
    eng::Ref<eng::GameObject> d26claimed;
    eng::Ref<eng::GameObject> d27claimed;
    eng::Ref<eng::GameObject> d28claimed;
    eng::Ref<eng::GameObject> d29claimed;
    eng::Ref<eng::GameObject> d30claimed;
    bool d1 = false, d2 = false, d3 = false, d4 = false, d5 = false, d6 = false, d7 = false, d8 = false, d9 = false,
         d10 = false, d11 = false, d12 = false, d13 = false, d14 = false, d15 = false, d16 = false, d17 = false,
         d18 = false, d19 = false, d20 = false, d21 = false, d22 = false, d23 = false, d24 = false, d25 = false,
         d26 = false, d27 = false, d28 = false, d29 = false, d30 = false;
    eng::Ref<eng::Text> rewardText;

    static eng::Ref<Mydailyreward> instance;

    void Awake() override;
    void Start() override;
    void Getreward();

    // Coins paid for day 1..30: 100 x day / 3, rounded up.
    static int coinsForDay(int day);
    // The line shown in `rewardText` for day 1..30 (day 9 has always read without its blank).
    static std::string textForDay(int day);

    // Day 1..30's claimed mark and flag, for code that walks the days.
    eng::Ref<eng::GameObject>& claimedMark(int day);
    bool& dayFlag(int day);

private:
    void tintCell(int day, bool green);
    void showMark(int day);

    eng::SkippedRefs skips_;
};
