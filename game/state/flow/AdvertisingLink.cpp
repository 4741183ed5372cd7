/*
 * Forwards advertising calls from menus and scene flow, looking the service up anew for each one.
 */
#include "game/state/flow/AdvertisingLink.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/services/AdService.h"

namespace {
// Gives null after logging, so callers only test the result. The text in `what` is built even when
// the service exists.
eng::AdService* present(eng::Engine& engine, const std::string& what) {
    eng::AdService* ads = eng::AdService::find(engine);
    if (!ads) engine.log().write("no advertising service: " + what + " skipped");
    return ads;
}
}  // namespace

// Uses service instead of find, because this is the call that brings advertising up.
void AdvertisingLink::initialize(eng::Engine& engine, bool consent) {
    engine.service<eng::AdService>().initialise(consent);
}

void AdvertisingLink::requestRewardedVideo(eng::Engine& engine, int placement) {
    if (auto* ads = present(engine, "rewarded video request " + std::to_string(placement))) {
        ads->loadRewardedVideo(placement);
    }
}

void AdvertisingLink::showBanner(eng::Engine& engine, int placement) {
    if (auto* ads = present(engine, "banner " + std::to_string(placement))) ads->showBanner(placement);
}

void AdvertisingLink::showInterstitial(eng::Engine& engine, int placement) {
    if (auto* ads = present(engine, "interstitial " + std::to_string(placement))) ads->showInterstitial(placement);
}
