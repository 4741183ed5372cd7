/*
 * Records the rating choice first, then opens the store page for this app's identifier and hides
 * the dialog.
 */
#include "game/services/RateUsDialog.h"

#include "engine/core/Engine.h"
#include "engine/services/Platform.h"
#include "engine/store/Prefs.h"
#include "game/state/StoreKeys.h"

void RateUsDialog::RateUs() {
    eng::Prefs::setInt(StoreKeys::RateUs, kRated);
    auto& platform = engine().service<eng::Platform>();
    platform.openAddress(std::string(kStoreLinkForm) + platform.identifier());
    gameObject().setActive(false);
}
