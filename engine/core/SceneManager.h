#pragma once
// Scenes: a registry by name and build index, and loading.
//
// A scene is a builder that creates its objects (from content or from code). Loading
// removes every object not kept across loads and builds the new scene. A direct load takes
// effect at the end of the frame in which it was asked for (or at the start of the first
// frame when asked before any). An asynchronous load reports progress over a few frames,
// holds at 0.9 while its activation is not allowed, and switches scenes at the start of the
// first frame after it is both complete and allowed; then it reads done, progress 1.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Engine;

class AsyncLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return scene_; }

private:
    friend class SceneManager;
    std::string scene_;
    int framesLoaded_ = 0;
    float progress_ = 0.0f;
    bool done_ = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Engine&)>;

    explicit SceneManager(Engine& engine) : engine_(engine) {}

    // Registers a scene; its build index is the order of registration. Returns the index.
    int add(std::string name, Builder build);
    bool has(std::string_view name) const { return indexOf(name) >= 0; }
    int indexOf(std::string_view name) const;
    const std::string& nameAt(int index) const;
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    std::vector<std::string> names() const;

    // Direct loads. An unknown name or index is reported in the log and ignored (false).
    bool load(std::string_view name);
    bool load(int buildIndex);
    // Asynchronous load; nullptr (logged) for an unknown scene.
    std::shared_ptr<AsyncLoad> loadAsync(std::string_view name);
    std::shared_ptr<AsyncLoad> loadAsync(int buildIndex);

    // The scene now running: "" and -1 before the first load.
    const std::string& activeName() const { return activeName_; }
    int activeIndex() const { return activeIndex_; }
    // Frames an asynchronous load takes to reach 0.9 (default 10).
    void setAsyncLoadFrames(int frames) { asyncFrames_ = frames > 0 ? frames : 1; }

    // Engine hooks: pending work at the start and at the end of a frame.
    void applyAtFrameStart();
    void applyAtFrameEnd();
    bool hasPendingLoad() const { return pending_ >= 0; }

private:
    struct Entry {
        std::string name;
        Builder build;
    };
    void switchTo(int index);
    // The index of a scene, or -1 (reported in the log) when there is none.
    int checkedIndex(std::string_view name) const;
    int checkedIndex(int buildIndex) const;
    bool queueLoad(int index);
    std::shared_ptr<AsyncLoad> startAsync(int index);

    Engine& engine_;
    std::vector<Entry> scenes_;
    std::vector<std::shared_ptr<AsyncLoad>> loading_;
    int pending_ = -1;
    int activeIndex_ = -1;
    int asyncFrames_ = 10;
    std::string activeName_;
};

}  // namespace eng
