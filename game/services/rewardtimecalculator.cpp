/*
 * Runs the wait between two claims from saved state alone. ClaimTime stores the moment and raises
 * the "T" flag, Update reads both back each frame and either redraws the countdown or calls
 * endWait, which lowers the flag. Since the component holds no timer of its own, a restart simply
 * resumes the wait.
 */
#include "game/services/rewardtimecalculator.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "game/services/ClaimClock.h"
#include "game/services/LogText.h"
#include "game/state/StoreKeys.h"

namespace {

void show(eng::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

void showLine(eng::Text* line, bool shown) {
    if (line) line->gameObject().setActive(shown);
}

// Whole hours (0..23), minutes and seconds of a span. A claim time ahead of the clock (it was
// set back) gives a span below zero: the line then stands as it did at the claim, rather than
// counting past its start ("23 : 59 : 90").
struct Parts {
    long hours, minutes, seconds;
};
Parts partsOf(long span) {
    if (span < 0) span = 0;
    return {(span / 3600) % 24, (span / 60) % 60, span % 60};
}

}  // namespace

std::string rewardtimecalculator::nowText() const { return ClaimClock::format(engine().wallClock().now()); }

void rewardtimecalculator::Start() {
    showLine(skips_.need(*this, timecalculator, "timecalculator"), true);
    log().write(" time now" + nowText());
}

void rewardtimecalculator::ClaimTime() {
    timenow = nowText();
    eng::Prefs::setString(StoreKeys::claimTime, timenow);
    eng::Prefs::setInt(StoreKeys::T, 1);
    show(skips_.need(*this, claimbtn, "claimbtn"), false);
    showLine(skips_.need(*this, timecalculator, "timecalculator"), true);
}

// With the flag down nothing is touched, so the text and the objects stay as endWait left them.
void rewardtimecalculator::Update() {
    if (eng::Prefs::getInt(StoreKeys::T) != 1) return;
    const std::string stored = eng::Prefs::getString(StoreKeys::claimTime);
    const auto claimed = ClaimClock::parse(stored);
    if (!claimed) {
        log().error("rewardtimecalculator: the claim time \"" + clippedForLog(stored, 40) +
                    "\" cannot be read; the wait ends now");
        endWait();
        return;
    }
    const long elapsed = static_cast<long>(engine().wallClock().now() - *claimed);
    if (elapsed >= kWaitSeconds) {
        endWait();
        return;
    }
    // After 5025 seconds the parts are 1, 23 and 45, and the line reads 22 : 36 : 15.
    const Parts p = partsOf(elapsed);
    if (auto* line = skips_.need(*this, timecalculator, "timecalculator")) {
        line->text = std::to_string(23 - p.hours) + " : " + std::to_string(59 - p.minutes) + " : " +
                     std::to_string(60 - p.seconds);
    }
}

// Clearing the flag makes the next Update return early, so the button and the panel are switched
// on once rather than every frame. A missing reference skips only its own step.
void rewardtimecalculator::endWait() {
    eng::Prefs::setInt(StoreKeys::T, 0);
    if (auto* line = skips_.need(*this, timecalculator, "timecalculator")) line->text.clear();
    show(skips_.need(*this, claimbtn, "claimbtn"), true);
    show(skips_.need(*this, RewardPanel, "RewardPanel"), true);
}
