#pragma once
// The scene loader: loads a scene by name while a loading screen shows.
//
// One loader serves the whole run. The first one that wakes registers itself as `instance`
// and keeps its object across scene loads (put it on a root object, its loading screen under
// it); later ones stay idle and hand their calls to it. `SceneLoader::Load` is the global
// accessor: with no loader in the game yet it makes a bare one (no screen, no bar).
//
// A load, on real time (slow motion and pauses do not stretch it):
//   call            the loading screen shows; an asynchronous load starts, activation held
//   every frame     the bar fills to the lesser of (load progress / 0.9) and
//                   (seconds shown / minimumSeconds)
//   both at the end the scene is allowed to switch; it switches at the next frame start
//   switched        the bar reads full, the screen hides
// The call returns at once: the caller's remaining steps run before the new scene shows.
// A second call while a load is under way is ignored (logged), as is an unknown scene (the
// engine logs it). A loader that stops (removed, deactivated) mid-load lets its scene
// switch at once rather than leave it held for ever.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace eng {
class AsyncLoad;
class Engine;
}  // namespace eng

class SceneLoader : public eng::Component {
public:
    static eng::Ref<SceneLoader> instance;

    // Scene-configured: the loading screen (hidden between loads), its bar (fill 0..1), and
    // the real seconds the screen shows at least.
    eng::Ref<eng::GameObject> loadingScreen;
    eng::Ref<eng::Image> progressBar;
    float minimumSeconds = 1.0f;

    // Loads `scene` through the run's loader, making one when there is none.
    static void Load(eng::Engine& engine, std::string_view scene);

    void LoadScene(const std::string& scene);
    bool isLoading() const;
    // The scene being loaded, "" between loads.
    std::string loadingScene() const;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    eng::Routine showWhileLoading(std::shared_ptr<eng::AsyncLoad> load);
    void setScreen(bool shown);
    void releaseHeldLoad();

    std::shared_ptr<eng::AsyncLoad> load_;
};
