// The hunt HUD's result check, completion and failure.
#include <string>

#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"
#include "game/hunt/level/GamePlay_UI_Handler_GZ1.h"
#include "game/hunt/level/Game_Controller_GZ1.h"
#include "game/hunt/level/HuntLevelRules.h"
#include "game/hunt/level/LevelsContoller_GZ1.h"
#include "game/hunt/level/kit/HuntLinks.h"
#include "game/journal/ShotReport.h"
#include "game/state/GlobalScripts.h"
#include "game/state/StoreKeys.h"
#include "game/weapon/ballistics/TimeManager.h"

namespace {

// The level index picks the organ whose flag counts; whatever is neither heart nor lungs falls to
// the brain flag.
bool organFlag(int index) {
    const HuntLinks::ZoneFlags flags = HuntLinks::zoneFlags();
    switch (HuntLevelRules::organOf(index)) {
        case HuntOrgan::Heart: return flags.heart;
        case HuntOrgan::Lungs: return flags.lungs;
        default: return flags.brain;
    }
}

// Sets timeOver for wins as well as losses, so that flag alone does not mean the timer ran out.
void stopClock() {
    GlobalScripts::GameStarted = false;
    GlobalScripts::timeOver = true;
}

}  // namespace

bool GamePlay_UI_Handler_GZ1::challengeRuleMet(int index) const {
    // With no level controller in the scene thermal counts as off, so the challenge rule cannot be
    // met.
    const LevelsContoller_GZ1* controller = LevelsContoller_GZ1::instance.get();
    const bool thermal = controller && controller->isInfrared;
    // The objective asks for both: an organ shot alone, or thermal mode alone, is a failure.
    return organFlag(index) && thermal;
}

// Runs after each counted kill and decides nothing until the target is reached. Challenge mode is
// tested first and overrides the index ranges. Otherwise levels up to 29 need only the kills, 30
// to 44 also the head flag, and 45 upward the body flag.
void GamePlay_UI_Handler_GZ1::Complete_level() {
    if (outcomeDecided()) return;
    const int index = GlobalScripts::CurrLevelIndex;
    const int target = targetFor(index);
    if (target < 0) {
        HuntLevelRules::reportMissing(log(), "GamePlay_UI_Handler_GZ1.kills", index, kills.size());
        return;
    }
    // With a target of 3, the second kill returns here and the third goes on to the rules; a count
    // above the target passes too.
    if (HuntLinks::killedAnimal() < target) return;
    if (Game_Controller_GZ1::challenge) {
        stopClock();
        const bool won = challengeRuleMet(index);
        if (index % 3 == 0) log().write(won ? "complete" : "fail");
        won ? scheduleSuccess() : scheduleFailure();
    } else if (index <= 29) {
        stopClock();
        if (eng::Text* goodJob = missing_.need(*this, GoodJobText, "GoodJobText"))
            goodJob->gameObject().setActive(true);
        scheduleSuccess();
    } else {
        // The boundary is inclusive: level 44 is judged by the head flag, level 45 by the body
        // flag.
        const HuntLinks::ZoneFlags flags = HuntLinks::zoneFlags();
        (index <= 44 ? flags.head : flags.body) ? scheduleSuccess() : scheduleFailure();
    }
}

void GamePlay_UI_Handler_GZ1::scheduleSuccess() {
    // Set at scheduling time, not when the result shows, so a death or another kill during the 3 s
    // wait cannot change the win.
    completionScheduled_ = true;
    stopClock();  // a won level cannot run out of time in its 3 s wait (levels 30-59 kept it running)
    invoke("Lev_Com_Wait", 3.0);
}

void GamePlay_UI_Handler_GZ1::scheduleFailure() {
    // Blocks further result checks but not a direct Level_Failed during the wait; if one comes,
    // the delayed call finds failureShown_ set and does nothing.
    failureScheduled_ = true;
    invoke("Lev_Fail_Text", 1.5);
    invoke("Lev_Fail_Wait", 3.0);
}

void GamePlay_UI_Handler_GZ1::Lev_Fail_Text() {
    if (enabled()) HuntLinks::hideScopeOverlays(engine());
}

void GamePlay_UI_Handler_GZ1::Lev_Fail_Wait() { Level_Failed(); }

void GamePlay_UI_Handler_GZ1::Lev_Com_Wait() { Level_Completed(); }

void GamePlay_UI_Handler_GZ1::Level_Completed() {
    startRoutine("success_delay");
    // The story routine waits on real time, so it keeps typing while scaled time almost stops.
    TimeManager::holdTimeScale(time(), 0.001f);
    const int unlocked = eng::Prefs::getInt(StoreKeys::Unlocked);
    // Only a win at or beyond the stored value unlocks, and by one step: with 4 stored, level 4
    // makes it 5, a replay of level 2 changes nothing, and level 6 also gives 5.
    if (GlobalScripts::CurrLevelIndex >= unlocked) eng::Prefs::setInt(StoreKeys::Unlocked, unlocked + 1);
    eng::Prefs::setInt(StoreKeys::Pressed, 1);
    ShotReport::levelWon(Game_Controller_GZ1::challenge ? "challenge" : "hunt");
}

// Types the story one character every 0.125 s, so 20 characters take 2.5 s, then swaps the story
// panel for the success panel. An empty story goes straight to the swap.
eng::Routine GamePlay_UI_Handler_GZ1::success_delay() {
    show(GoodJobPanel, true, "GoodJobPanel");
    for (char c : story) {
        if (eng::Text* goodJob = missing_.need(*this, GoodJobText, "GoodJobText")) goodJob->text += c;
        ++i;
        co_await eng::WaitForSecondsRealtime(0.125);
    }
    // The member i is never reset here, so it counts across runs. A second run of a non-empty
    // story ends with i past the length and stops before the swap.
    if (static_cast<std::size_t>(i) != story.size()) co_return;
    if (eng::Text* goodJob = missing_.need(*this, GoodJobText, "GoodJobText")) {
        goodJob->gameObject().setActive(false);
        goodJob->text.clear();
    }
    show(GoodJobPanel, false, "GoodJobPanel");
    show(successPanel, true, "successPanel");
}

void GamePlay_UI_Handler_GZ1::Level_Failed() {
    // One failure per level, and none once a completion is on its way.
    if (failureShown_ || completionScheduled_) return;
    // Separate from failureScheduled_, which is already true when Lev_Fail_Wait arrives; testing
    // that flag in the guard would keep the panel from ever showing after a broken rule.
    failureShown_ = true;
    // Needed for failures that come here directly, so that a later kill finds the outcome decided
    // and cannot schedule a win.
    failureScheduled_ = true;
    TimeManager::holdTimeScale(time(), 0.0001f);
    show(failedPanel, true, "failedPanel");
}
