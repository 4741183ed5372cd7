/*
 * Lets go of the previous store before taking another, so only one at a time is committed at frame
 * end.
 */
#include "engine/store/StoreService.h"

#include "engine/store/Prefs.h"

namespace eng {

StoreService::~StoreService() { release(); }

KeyValueStore& StoreService::open(const std::filesystem::path& file) {
    // Must precede the construction: an owned store still holding its lock would make the same
    // file look in use.
    release();
    owned_ = std::make_unique<KeyValueStore>(file, &engine_.log(), KeyValueStore::Sharing::Game);
    install(*owned_);
    return *owned_;
}

void StoreService::attach(KeyValueStore& store) {
    release();
    install(store);
}

void StoreService::endOfFrame() {
    if (store_) store_->commitIfDirty();
}

void StoreService::install(KeyValueStore& store) {
    store_ = &store;
    Prefs::use(store_);
}

void StoreService::release() {
    if (!store_) return;
    store_->commitIfDirty();
    // A store installed by someone else since then stays in place.
    if (Prefs::installed() == store_) Prefs::use(nullptr);
    store_ = nullptr;
    owned_.reset();
}

}  // namespace eng
