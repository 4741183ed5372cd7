/*
 * Looks the advertising service up at every enable and keeps no pointer.
 */
#include "game/services/ShowInter.h"

#include "engine/core/Engine.h"
#include "engine/services/AdService.h"

void ShowInter::OnEnable() {
    if (eng::AdService* ads = eng::AdService::find(engine())) ads->showInterstitial(index);
}
