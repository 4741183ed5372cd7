/*
 * Initialises advertising in Awake and loads the first rewarded video in Start, so the load
 * follows the initialisation.
 */
#include "game/services/AdManager.h"

#include "engine/core/Engine.h"
#include "engine/services/AdService.h"

eng::Ref<AdManager> AdManager::Instance;

void AdManager::Awake() {
    engine().service<eng::AdService>().initialise(true);
    engine().keepAcrossLoads(gameObject());
    Instance = this;
}

void AdManager::Start() { engine().service<eng::AdService>().loadRewardedVideo(0); }
