/*
 * Forwards the hunt level's requests to state and objects owned elsewhere. The kill counter and
 * zone flags are statics and need no owner, while the rifle, advertising and mission calls look
 * theirs up at the time of the call and log a line when it is absent.
 */
#include "game/hunt/level/kit/HuntLinks.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/services/AdService.h"
#include "engine/ui/Image.h"
#include "game/hunt/animals/DamageManager.h"
#include "game/mission/MGameController.h"
#include "game/weapon/ballistics/bulletRayHit.h"
#include "game/weapon/rifle/Gun.h"

// Returned by reference, so an assignment by the caller changes the counter itself.
int& HuntLinks::killedAnimal() { return DamageManager::KilledAnimal; }

HuntLinks::ZoneFlags HuntLinks::zoneFlags() {
    // Filled by position: the order must match the fields of ZoneFlags, or zones would be swapped
    // without a compile error.
    return {bulletRayHit::Head_s, bulletRayHit::Body_s, bulletRayHit::Heart_s, bulletRayHit::lung_s,
            bulletRayHit::brain_s};
}

void HuntLinks::setZoneFlags(const ZoneFlags& flags) {
    bulletRayHit::Head_s = flags.head;
    bulletRayHit::Body_s = flags.body;
    bulletRayHit::Heart_s = flags.heart;
    bulletRayHit::lung_s = flags.lungs;
    bulletRayHit::brain_s = flags.brain;
}

void HuntLinks::hideScopeOverlays(eng::Engine& engine) {
    Gun* gun = Gun::instance.get();
    if (!gun) {
        engine.log().write("no rifle in the scene: scope overlays not hidden");
        return;
    }
    // Stops at three overlays or at the end of the list, whichever comes first, so a shorter list
    // is not overrun.
    for (std::size_t k = 0; k < 3 && k < gun->crossHairOwnUse.size(); ++k) {
        if (eng::Image* overlay = gun->crossHairOwnUse[k].get()) overlay->gameObject().setActive(false);
    }
}

void HuntLinks::showInterstitial(eng::Engine& engine, int placement) {
    if (eng::AdService* ads = eng::AdService::find(engine)) {
        ads->showInterstitial(placement);
        return;
    }
    engine.log().write("no advertising service: interstitial " + std::to_string(placement) + " skipped");
}

void HuntLinks::activateCurrentMission(eng::Engine& engine) {
    if (MGameController* controller = MGameController::Instance.get()) {
        controller->ActivateMission();
        return;
    }
    engine.log().write("no mission controller: next mission not activated");
}
