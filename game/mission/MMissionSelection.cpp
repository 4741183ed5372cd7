/*
 * Opens the unlocked part of the mission list and records the player's choice. Activation reads
 * the stored unlock count and only ever opens entries; a press then moves the highlight, writes
 * the choice into the shared MGameManager record and reveals the start button.
 */
#include "game/mission/MMissionSelection.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "game/mission/MGameManager.h"
#include "game/state/StoreKeys.h"

void MMissionSelection::OnEnable() {
    log().write("On Enabled Called");
    MissionStatus();
}

// Nothing is locked again here, so a count that went down since the last activation leaves earlier
// openings in place.
void MMissionSelection::MissionStatus() {
    const int unlocked = eng::Prefs::getInt(StoreKeys::UnlockedMissions);
    log().write("Unlock" + std::to_string(unlocked));
    if (unlocked < 0) {
        log().error("MMissionSelection on '" + gameObject().name() + "': \"UnlockedMissions\" holds " +
                    std::to_string(unlocked) + ", below the first mission; mission 0 stays open");
    }
    // Counted in the lists' own size type, so no stored value can overflow the walk. Mission 0
    // is always open, whatever a damaged save holds.
    const std::size_t last = unlocked > 0 ? static_cast<std::size_t>(unlocked) : 0;
    // The bound is inclusive: a stored 2 with five locks opens 0, 1 and 2, and a stored 9 stops at
    // the list's end.
    for (std::size_t i = 0; i <= last && i < locks.size(); ++i) {
        if (auto* lock = skipped_.need(*this, locks[i], "locks[" + std::to_string(i) + "]")) lock->setActive(false);
    }
    for (std::size_t i = 0; i <= last && i < missionsButtons.size(); ++i) {
        const std::string field = "missionsButtons[" + std::to_string(i) + "]";
        if (auto* button = skipped_.need(*this, missionsButtons[i], field)) button->interactable = true;
    }
}

// The frame is fitted before it is shown, so it appears on the new button.
void MMissionSelection::SelectMission(int index) {
    FitSelector();
    if (selector) selector->gameObject().setActive(true);
    MGameManager::Instance().MissionNumber = index;
    if (auto* start = skipped_.need(*this, startButton, "startButton")) start->setActive(true);
}

void MMissionSelection::FitSelector() {
    eng::GameObject* selected = engine().service<eng::EventSystem>().currentSelected();
    if (!skipped_.need(*this, selector, "selector")) return;
    if (!selected) {
        log().error("MMissionSelection on '" + gameObject().name() +
                    "': no button is selected; the frame stays where it is");
        return;
    }
    // The parent comes first because the anchors below are fractions of the parent's rectangle: 0
    // to 1 spans the pressed button whatever its size.
    selector->transform().setParent(&selected->transform(), false);
    selector->anchoredPosition = {0.0f, 0.0f};
    selector->anchorMin = {0.0f, 0.0f};
    selector->anchorMax = {1.0f, 1.0f};
    selector->pivot = {0.5f, 0.5f};
    selector->sizeDelta = {0.0f, 0.0f};  // the frame covers the button exactly
}
