/*
 * Loads scenes in the background behind a loading screen, one at a time, through a single loader
 * kept across scenes. Load finds or creates that loader, LoadScene starts a held load, and the
 * showWhileLoading routine moves the bar and then lets the scene switch. The member load_ shares
 * the running load with the routine, so it can still be released if the routine stops.
 */
#include "game/state/flow/SceneLoader.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/ui/Image.h"

eng::Ref<SceneLoader> SceneLoader::instance;

void SceneLoader::Load(eng::Engine& engine, std::string_view scene) {
    SceneLoader* loader = instance.get();
    if (!loader) {
        loader = &engine.createObject("SceneLoader").addComponent<SceneLoader>();
        // While a scene is being built the new loader wakes with it; it serves this call now.
        if (!instance) instance = loader;
        engine.keepAcrossLoads(loader->gameObject());
    }
    loader->LoadScene(std::string(scene));
}

void SceneLoader::Awake() {
    if (instance && instance.get() != this) {
        log().write("SceneLoader: '" + eng::objectPath(gameObject()) +
                    "' stays idle; the loader kept from an earlier scene serves the loads");
        return;
    }
    instance = this;
    engine().keepAcrossLoads(gameObject());
    // LoadScene may already have run on a loader that wakes late, and hiding the screen then would
    // cover up a running load.
    if (!isLoading()) setScreen(false);
}

void SceneLoader::LoadScene(const std::string& scene) {
    if (SceneLoader* kept = instance.get(); kept && kept != this) {
        kept->LoadScene(scene);
        return;
    }
    if (isLoading()) {
        log().write("SceneLoader: already loading '" + load_->sceneName() + "'; '" + scene + "' ignored");
        return;
    }
    auto load = engine().scenes().loadAsync(scene);
    if (!load) return;
    // Held from the start, so the scene cannot switch before the routine allows it.
    load->allowSceneActivation = false;
    load_ = load;
    log().write("SceneLoader: loading '" + scene + "'");
    setScreen(true);
    if (progressBar) progressBar->setFillAmount(0.0f);
    startRoutine("showWhileLoading", showWhileLoading(std::move(load)));
}

bool SceneLoader::isLoading() const { return load_ && !load_->isDone(); }

std::string SceneLoader::loadingScene() const { return isLoading() ? load_->sceneName() : std::string(); }

eng::Routine SceneLoader::showWhileLoading(std::shared_ptr<eng::AsyncLoad> load) {
    const double shownFrom = time().unscaledTime();
    // An infinite minimum would never be reached and the scene would never switch; such values and
    // negative ones count as 0.
    const double minimum = std::isfinite(minimumSeconds) ? std::max(0.0, double{minimumSeconds}) : 0.0;
    for (;;) {
        const double shown = time().unscaledTime() - shownFrom;
        const double byTime = minimum > 0.0 ? shown / minimum : 1.0;
        const double byLoad = load->progress() / 0.9;
        // The slower of the two drives the bar: 1 second of 4 with progress 0.45 gives 0.25 by
        // time and 0.5 by load, so it shows 0.25.
        if (progressBar) progressBar->setFillAmount(static_cast<float>(std::min(byTime, byLoad)));
        if (load->progress() >= 0.9f && shown + eng::detail::kTimeSlack >= minimum) break;
        co_await eng::NextFrame{};
    }
    load->allowSceneActivation = true;
    while (!load->isDone()) co_await eng::NextFrame{};
    if (progressBar) progressBar->setFillAmount(1.0f);
    setScreen(false);
}

void SceneLoader::setScreen(bool shown) {
    if (loadingScreen) loadingScreen->setActive(shown);
}

// Only the routine lifts the hold, so a load whose routine has stopped would wait for good. A
// second call finds the hold already lifted and does nothing.
void SceneLoader::releaseHeldLoad() {
    if (!isLoading()) return;
    if (!load_->allowSceneActivation) {
        log().write("SceneLoader: stopped while loading '" + load_->sceneName() + "'; the scene switches at once");
        load_->allowSceneActivation = true;
    }
}

void SceneLoader::OnDisable() { releaseHeldLoad(); }

void SceneLoader::OnDestroy() { releaseHeldLoad(); }
