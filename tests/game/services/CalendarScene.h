#pragma once
// The daily reward calendar in a small scene built in code, on a store and a wall clock that
// outlive one run of the game, so a test can close the game, move the clock and open it again.
//
//   RewardPanel
//     Days/Day1..Day30 (Image, the cell)  / Claimed (the mark, hidden)
//     ClaimArea/Row/ClaimButton (hidden; the claim area is two levels above the button)
//     RewardText (Text), Countdown (Text, hidden)
//   Calendar: Mydailyreward + rewardtimecalculator
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/ClaimClock.h"
#include "game/services/Mydailyreward.h"
#include "game/services/rewardtimecalculator.h"

namespace servicestest {

inline std::time_t at(const char* text) {
    const auto seconds = ClaimClock::parse(text);
    EXPECT_TRUE(seconds.has_value()) << text;
    return seconds.value_or(0);
}

class CalendarScene : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30.0;

    // One run of the game: a fresh engine on the same store and clock time; the first frame
    // runs, so both components have started.
    void open() {
        engine = std::make_unique<eng::Engine>();
        auto wall = std::make_unique<eng::ManualWallClock>(now);
        clock = wall.get();
        engine->setWallClock(std::move(wall));
        build();
        engine->tick(kFrame);
    }
    void close() {
        if (engine) now = clock->now();
        engine.reset();
    }
    // The wall clock moves; a frame runs.
    void wait(std::time_t seconds) {
        clock->advance(seconds);
        engine->tick(kFrame);
    }
    // The claim button: the scene binds both operations to it.
    void pressClaim() {
        calendar->Getreward();
        timer->ClaimTime();
        engine->tick(kFrame);
    }

    eng::GameObject& cell(int day) const { return calendar->claimedMark(day)->transform().parent()->gameObject(); }
    glm::vec4 tint(int day) const { return cell(day).getComponent<eng::Image>()->color; }
    bool markShown(int day) const { return calendar->claimedMark(day)->activeSelf(); }
    int marksShown() const {
        int n = 0;
        for (int day = 1; day <= Mydailyreward::kDays; ++day) n += markShown(day) ? 1 : 0;
        return n;
    }
    int flagged() const {
        int n = 0;
        for (int day = 1; day <= Mydailyreward::kDays; ++day) n += calendar->dayFlag(day) ? 1 : 0;
        return n;
    }
    bool buttonShown() const { return claimButton->activeSelf(); }
    const std::string& countdown() const { return countdownLine->text; }
    int stored(const char* key) const { return store.getInt(key); }

    eng::KeyValueStore store;
    eng::Prefs::Scope scope{store};
    std::time_t now = at("2026-03-01 10:00:00");
    std::unique_ptr<eng::Engine> engine;
    eng::ManualWallClock* clock = nullptr;

    Mydailyreward* calendar = nullptr;
    rewardtimecalculator* timer = nullptr;
    eng::GameObject* panel = nullptr;
    eng::GameObject* claimArea = nullptr;
    eng::GameObject* claimButton = nullptr;
    eng::Text* rewardLine = nullptr;
    eng::Text* countdownLine = nullptr;

    static inline const glm::vec4 kGreen{0, 1, 0, 1};
    static inline const glm::vec4 kWhite{1, 1, 1, 1};
    static inline const glm::vec4 kUntinted{0.5f, 0.5f, 0.5f, 1};

private:
    void build() {
        auto& e = *engine;
        panel = &e.createObject("RewardPanel");
        auto& days = e.createObject("Days", panel);
        claimArea = &e.createObject("ClaimArea", panel);
        claimArea->setActive(false);
        auto& row = e.createObject("Row", claimArea);
        claimButton = &e.createObject("ClaimButton", &row);
        claimButton->setActive(false);
        rewardLine = &e.createObject("RewardText", panel).addComponent<eng::Text>();
        auto& countdownObject = e.createObject("Countdown", panel);
        countdownObject.setActive(false);
        countdownLine = &countdownObject.addComponent<eng::Text>();

        auto& holder = e.createObject("Calendar");
        e.beginBatch();
        calendar = &holder.addComponent<Mydailyreward>();
        timer = &holder.addComponent<rewardtimecalculator>();
        calendar->claimbtn = claimButton;
        calendar->rewardText = rewardLine;
        for (int day = 1; day <= Mydailyreward::kDays; ++day) {
            auto& dayCell = e.createObject("Day" + std::to_string(day), &days);
            dayCell.addComponent<eng::Image>().color = kUntinted;
            auto& mark = e.createObject("Claimed", &dayCell);
            mark.setActive(false);
            calendar->claimedMark(day) = &mark;
        }
        timer->claimbtn = claimButton;
        timer->RewardPanel = panel;
        timer->timecalculator = countdownLine;
        e.endBatch();
    }
};

}  // namespace servicestest
