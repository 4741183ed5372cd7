#pragma once
// The save store beside the frame loop: commits the store at the end of every frame in which
// something changed (Engine.h, frame end), so a write reaches the disk at the latest at the end
// of its frame.
//
//   auto& store = engine.service<eng::StoreService>().open(path);  // loads, installs in Prefs
//
// open() makes a store that the service owns, that reports to the engine's log and that holds
// the save's lock for the service's life (Sharing::Game in KeyValueStore.h: when another game
// runs on the same save, this one reads it and saves nothing, and says so in the log); attach()
// uses a store owned elsewhere (it must outlive the service). Either way the store becomes the
// one eng::Prefs reaches. On destruction the service commits a last time and, if its store is
// still the installed one, uninstalls it (Prefs falls back to memory).
// Without open() or attach() the service does nothing.
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/store/KeyValueStore.h"

namespace eng {

class StoreService : public EngineService {
public:
    explicit StoreService(Engine& engine) : engine_(engine) {}
    ~StoreService() override;
    StoreService(const StoreService&) = delete;
    StoreService& operator=(const StoreService&) = delete;

    KeyValueStore& open(const std::filesystem::path& file);
    void attach(KeyValueStore& store);
    KeyValueStore* store() const { return store_; }

    void endOfFrame() override;
    int order() const override { return kServiceOrderStore; }

private:
    void install(KeyValueStore& store);
    void release();

    Engine& engine_;
    std::unique_ptr<KeyValueStore> owned_;
    KeyValueStore* store_ = nullptr;
};

}  // namespace eng
