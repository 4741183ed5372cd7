/*
 * Sends a scene change to SceneLoader when its source is in the build, otherwise to the engine's
 * scenes directly.
 */
#include "game/services/SceneLoading.h"

#include "engine/core/Engine.h"

#if __has_include("game/state/flow/SceneLoader.cpp")
#include "game/state/flow/SceneLoader.h"
#define SERVICES_HAVE_SCENE_LOADER 1
#endif

void SceneLoading::load(eng::Engine& engine, std::string_view scene) {
#ifdef SERVICES_HAVE_SCENE_LOADER
    SceneLoader::Load(engine, scene);
#else
    engine.scenes().load(scene);
#endif
}
