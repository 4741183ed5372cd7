/*
 * Keeps a list of named builders and carries out scene switches at two points of the frame. Both
 * kinds of load check the name or index first; a direct load then fills the one slot pending_,
 * while an asynchronous one joins the queue loading_. The engine's frame hooks drain them, and
 * both end in switchTo, which unloads the old scene and runs the builder. No load call switches at
 * once, so the code that asks for a load keeps its objects until a hook runs.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

int SceneManager::add(std::string name, Builder build) {
    if (int existing = indexOf(name); existing >= 0) {
        // A known name keeps its build index and only gets the new builder, which the next switch
        // to it uses; a scene already running is not rebuilt.
        scenes_[static_cast<std::size_t>(existing)].build = std::move(build);
        return existing;
    }
    scenes_.push_back({std::move(name), std::move(build)});
    return static_cast<int>(scenes_.size()) - 1;
}

int SceneManager::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < scenes_.size(); ++i) {
        if (scenes_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const std::string& SceneManager::nameAt(int index) const {
    // The result is a reference, so a bad index needs an empty string that outlives the call.
    static const std::string none;
    return index >= 0 && index < sceneCount() ? scenes_[static_cast<std::size_t>(index)].name : none;
}

std::vector<std::string> SceneManager::names() const {
    std::vector<std::string> out;
    for (const auto& s : scenes_) out.push_back(s.name);
    return out;
}

int SceneManager::checkedIndex(std::string_view name) const {
    const int index = indexOf(name);
    if (index < 0) engine_.log().error("load scene: no scene named '" + std::string(name) + "'");
    return index;
}

int SceneManager::checkedIndex(int buildIndex) const {
    if (buildIndex >= 0 && buildIndex < sceneCount()) return buildIndex;
    engine_.log().error("load scene: no scene with build index " + std::to_string(buildIndex));
    return -1;
}

bool SceneManager::load(std::string_view name) { return queueLoad(checkedIndex(name)); }
bool SceneManager::load(int buildIndex) { return queueLoad(checkedIndex(buildIndex)); }

bool SceneManager::queueLoad(int index) {
    if (index < 0) return false;
    // The last valid request before a hook wins; a refused one returns above and leaves an earlier
    // request in place.
    pending_ = index;
    return true;
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(std::string_view name) { return startAsync(checkedIndex(name)); }
std::shared_ptr<AsyncLoad> SceneManager::loadAsync(int buildIndex) { return startAsync(checkedIndex(buildIndex)); }

std::shared_ptr<AsyncLoad> SceneManager::startAsync(int index) {
    if (index < 0) return nullptr;
    auto op = std::make_shared<AsyncLoad>();
    op->scene_ = nameAt(index);
    loading_.push_back(op);
    return op;
}

void SceneManager::applyAtFrameStart() {
    // Direct loads asked before the first frame.
    if (pending_ >= 0) switchTo(std::exchange(pending_, -1));
    // Only the oldest asynchronous load makes progress; the others wait their turn.
    if (loading_.empty()) return;
    auto op = loading_.front();
    if (op->progress_ < 0.9f) {
        ++op->framesLoaded_;
        // With asyncFrames_ at 10 the first call gives 0.09, the fifth 0.45 and the tenth 0.9; the
        // eleventh may switch.
        op->progress_ = std::min(0.9f, 0.9f * static_cast<float>(op->framesLoaded_) / static_cast<float>(asyncFrames_));
        return;
    }
    // A load held here stays at the front, so those queued behind it make no progress either.
    if (!op->allowSceneActivation) return;
    loading_.erase(loading_.begin());
    switchTo(indexOf(op->scene_));
    op->progress_ = 1.0f;
    op->done_ = true;
}

void SceneManager::applyAtFrameEnd() {
    // The slot is emptied before the build, so a load requested by the builder itself stays queued
    // for the next hook.
    if (pending_ >= 0) switchTo(std::exchange(pending_, -1));
}

void SceneManager::switchTo(int index) {
    if (index < 0 || index >= sceneCount()) return;
    // Unloading comes before the active name and index change, so code it runs still reads the old
    // scene.
    engine_.unloadScene();
    activeIndex_ = index;
    activeName_ = scenes_[static_cast<std::size_t>(index)].name;
    engine_.beginBatch();
    // Copy the builder: a scene may register scenes while it builds.
    Builder build = scenes_[static_cast<std::size_t>(index)].build;
    engine_.setBuildingScene(true);
    if (build) build(engine_);
    engine_.setBuildingScene(false);
    engine_.endBatch();
}

}  // namespace eng
