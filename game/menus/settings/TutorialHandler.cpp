/*
 * Shows timed hints: Start puts up hint 0 while the stored Tutorial value is 0, and Tutorialss,
 * started separately, swaps the hints and stores 1 at its end. Tutorialss does not test the stored
 * value, so that choice lies with its caller.
 */
#include "game/menus/settings/TutorialHandler.h"

#include <initializer_list>
#include <string>

#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"
#include "game/state/StoreKeys.h"

eng::Ref<TutorialHandler> TutorialHandler::instsnce;

namespace {
constexpr double kHintSeconds = 5.0;  // real time
constexpr std::size_t kHints = 5;
}  // namespace

void TutorialHandler::Awake() { instsnce = this; }

void TutorialHandler::Start() {
    std::size_t present = 0;
    for (std::size_t hint = 0; hint < kHints; ++hint) {
        if (hint < TutorialObjects.size() && TutorialObjects[hint]) ++present;
    }
    if (present < kHints) {
        log().error("TutorialHandler: " + std::to_string(present) + " hint objects of " + std::to_string(kHints) +
                    "; the missing hints are skipped");
    }
    if (eng::Prefs::getInt(StoreKeys::Tutorial) == 0) show(0, true);
}

void TutorialHandler::show(std::size_t hint, bool visible) {
    if (hint < TutorialObjects.size() && TutorialObjects[hint]) TutorialObjects[hint]->setActive(visible);
}

eng::Routine TutorialHandler::Tutorialss() {
    // Hint 0 is already up from Start, so the sequence opens with a wait. Counted from the call,
    // hints 1 and 2 show from 5 to 10 s, hint 3 to 15 s and hint 4 to 20 s.
    co_await eng::WaitForSecondsRealtime(kHintSeconds);
    show(0, false);
    show(1, true);
    show(2, true);
    co_await eng::WaitForSecondsRealtime(kHintSeconds);
    show(1, false);
    show(2, false);
    show(3, true);
    co_await eng::WaitForSecondsRealtime(kHintSeconds);
    show(3, false);
    show(4, true);
    co_await eng::WaitForSecondsRealtime(kHintSeconds);
    show(4, false);
    eng::Prefs::setInt(StoreKeys::Tutorial, 1);
}
