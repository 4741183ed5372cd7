/*
 * Hands the first scene over in a fixed order: the object is kept before any load can remove it,
 * and advertising is initialised before a video is requested.
 */
#include "game/state/flow/Starter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/state/flow/AdvertisingLink.h"
#include "game/state/flow/SceneRoutes.h"

void Starter::Start() {
    engine().keepAcrossLoads(gameObject());
    AdvertisingLink::initialize(engine(), true);
    AdvertisingLink::requestRewardedVideo(engine(), 0);
    if (sceneName.empty()) {
        log().error("Starter on '" + eng::objectPath(gameObject()) + "': sceneName is empty; loading 'SampleScene'");
    }
    // An empty name makes go fall back to the row's own target, the "SampleScene" announced in the
    // log line.
    SceneRoutes::go(engine(), SceneRoute::StarterStart, sceneName);
}
