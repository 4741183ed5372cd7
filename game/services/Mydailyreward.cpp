/*
 * Runs the reward calendar from one saved counter, the last day claimed. Start turns the counter
 * into a flag on the next day and restores the marks and tint; Getreward pays the flagged day,
 * moves the flag on and saves the counter. Both reach the numbered members through two tables
 * indexed by day, and a day's cell is found through its claimed mark.
 */
#include "game/services/Mydailyreward.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "game/state/CoinBalance.h"
#include "game/state/StoreKeys.h"

eng::Ref<Mydailyreward> Mydailyreward::instance;

namespace {

// Entry day - 1 belongs to that day, so the order here must follow the calendar and match the flag
// table below.
constexpr eng::Ref<eng::GameObject> Mydailyreward::*kMarks[Mydailyreward::kDays] = {
    &Mydailyreward::d1claimed,  &Mydailyreward::d2claimed,  &Mydailyreward::d3claimed,  &Mydailyreward::d4claimed,
    &Mydailyreward::d5claimed,  &Mydailyreward::d6claimed,  &Mydailyreward::d7claimed,  &Mydailyreward::d8claimed,
    &Mydailyreward::d9claimed,  &Mydailyreward::d10claimed, &Mydailyreward::d11claimed, &Mydailyreward::d12claimed,
    &Mydailyreward::d13claimed, &Mydailyreward::d14claimed, &Mydailyreward::d15claimed, &Mydailyreward::d16claimed,
    &Mydailyreward::d17claimed, &Mydailyreward::d18claimed, &Mydailyreward::d19claimed, &Mydailyreward::d20claimed,
    &Mydailyreward::d21claimed, &Mydailyreward::d22claimed, &Mydailyreward::d23claimed, &Mydailyreward::d24claimed,
    &Mydailyreward::d25claimed, &Mydailyreward::d26claimed, &Mydailyreward::d27claimed, &Mydailyreward::d28claimed,
    &Mydailyreward::d29claimed, &Mydailyreward::d30claimed};
constexpr bool Mydailyreward::*kFlags[Mydailyreward::kDays] = {
    &Mydailyreward::d1,  &Mydailyreward::d2,  &Mydailyreward::d3,  &Mydailyreward::d4,  &Mydailyreward::d5,
    &Mydailyreward::d6,  &Mydailyreward::d7,  &Mydailyreward::d8,  &Mydailyreward::d9,  &Mydailyreward::d10,
    &Mydailyreward::d11, &Mydailyreward::d12, &Mydailyreward::d13, &Mydailyreward::d14, &Mydailyreward::d15,
    &Mydailyreward::d16, &Mydailyreward::d17, &Mydailyreward::d18, &Mydailyreward::d19, &Mydailyreward::d20,
    &Mydailyreward::d21, &Mydailyreward::d22, &Mydailyreward::d23, &Mydailyreward::d24, &Mydailyreward::d25,
    &Mydailyreward::d26, &Mydailyreward::d27, &Mydailyreward::d28, &Mydailyreward::d29, &Mydailyreward::d30};

const glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

bool validDay(int day) { return day >= 1 && day <= Mydailyreward::kDays; }

}  // namespace

// The day must be 1 to 30; neither this nor dayFlag checks it, so callers test the range first.
eng::Ref<eng::GameObject>& Mydailyreward::claimedMark(int day) { return this->*kMarks[day - 1]; }
bool& Mydailyreward::dayFlag(int day) { return this->*kFlags[day - 1]; }

// Integer division raises the amount every third day: days 1 to 3 give 100, day 4 gives 100 * (6 /
// 3) = 200, and day 30 gives 100 * (32 / 3) = 1000. A day outside the calendar gives 0.
int Mydailyreward::coinsForDay(int day) { return validDay(day) ? 100 * ((day + 2) / 3) : 0; }

std::string Mydailyreward::textForDay(int day) {
    if (!validDay(day)) return {};
    const std::string coins = std::to_string(coinsForDay(day)) + " COINS";
    if (day == 9) return " Day 9Reward: " + coins;
    return " Day " + std::to_string(day) + " Reward: " + coins;
}

// The latest calendar to wake replaces any earlier one as the shared instance.
void Mydailyreward::Awake() { instance = this; }

void Mydailyreward::Start() {
    const int r = eng::Prefs::getInt(StoreKeys::reward);
    if (r == 0) {
        d1 = true;
        if (auto* button = skips_.need(*this, claimbtn, "claimbtn")) {
            button->setActive(true);
            eng::Transform* area = button->transform().parent();
            if (area) area = area->parent();
            if (area) area->gameObject().setActive(true);
        }
        tintCell(1, true);
    } else if (r >= 1 && r <= kDays - 1) {
        // With r = 4, day 5 is flagged and tinted green, and days 1 to 4 show their marks.
        dayFlag(r + 1) = true;
        for (int day = 1; day <= r; ++day) showMark(day);
        tintCell(r + 1, true);
    }
}

void Mydailyreward::Getreward() {
    int k = 0;
    // The lowest flagged day wins, and k stays 0 when no flag is set.
    for (int day = 1; day <= kDays && k == 0; ++day) {
        if (dayFlag(day)) k = day;
    }
    if (k == 0) {
        if (auto* button = skips_.need(*this, claimbtn, "claimbtn")) button->setActive(false);
        return;
    }
    const int balance = CoinBalance::add(coinsForDay(k));
    if (auto* line = skips_.need(*this, rewardText, "rewardText")) line->text = textForDay(k);
    showMark(k);
    tintCell(k, false);
    dayFlag(k) = false;
    // Day 30 has no successor, so after it no flag is moved on and the next claim only hides the
    // button.
    if (k < kDays) {
        tintCell(k + 1, true);
        dayFlag(k + 1) = true;
    }
    // The saved value is the day just paid, so the next Start flags k + 1; a saved 30 matches
    // neither of its branches.
    eng::Prefs::setInt(StoreKeys::reward, k);
    if (auto* button = skips_.need(*this, claimbtn, "claimbtn")) button->setActive(false);
    if (k == 1) {
        log().write("day 1 reward claimes");
        log().write("reward:" + std::to_string(balance));
    }
}

void Mydailyreward::showMark(int day) {
    // A missing mark costs only a log line; the claim or set-up carries on.
    if (auto* mark = claimedMark(day).get()) {
        mark->setActive(true);
    } else {
        log().write("Mydailyreward: no claimed mark for day " + std::to_string(day) + "; skipped");
    }
}

void Mydailyreward::tintCell(int day, bool green) {
    eng::GameObject* mark = claimedMark(day).get();
    // Without a mark there is no way to the cell, so a missing mark also leaves the tint
    // unchanged.
    eng::Transform* cell = mark ? mark->transform().parent() : nullptr;
    eng::Image* image = cell ? cell->gameObject().getComponent<eng::Image>() : nullptr;
    if (!image) {
        log().write("Mydailyreward: no day cell image for day " + std::to_string(day) + "; skipped");
        return;
    }
    image->color = green ? kGreen : kWhite;
}
