/*
 * Shows the claim button again when a reward is due, deciding from the two saved values alone.
 */
#include "game/services/ClaimOpening.h"

#include "engine/core/Transform.h"
#include "engine/store/Prefs.h"
#include "game/services/Mydailyreward.h"
#include "game/state/StoreKeys.h"

bool ClaimOpening::claimDue() {
    const int claimed = eng::Prefs::getInt(StoreKeys::reward);
    return eng::Prefs::getInt(StoreKeys::T) != 1 && claimed >= 0 && claimed < Mydailyreward::kDays;
}

void ClaimOpening::OnEnable() {
    if (!claimDue()) return;
    eng::GameObject* button = skips_.need(*this, claimbtn, "claimbtn");
    if (!button) return;
    button->setActive(true);
    // Either ancestor may be absent; the button is already active by then, and only the area step
    // is skipped.
    eng::Transform* area = button->transform().parent();
    if (area) area = area->parent();
    if (area) area->gameObject().setActive(true);
}
