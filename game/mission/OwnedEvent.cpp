#include "game/mission/OwnedEvent.h"

#include <algorithm>
#include <utility>

void OwnedEvent::add(eng::Component& owner, Handler handler) {
    prune();
    entries_.push_back(Entry{eng::Ref<eng::Component>(&owner), std::move(handler), true});
}

void OwnedEvent::remove(const eng::Component& owner) {
    // Marked rather than erased: a raise in progress walks its own snapshot of the live flags.
    for (auto& entry : entries_) {
        if (entry.owner.get() == &owner) entry.live = false;
    }
}

bool OwnedEvent::hasSubscribers() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.live && e.owner; });
}

void OwnedEvent::raise() {
    prune();
    // Handlers added during this raise wait for the next one; removed ones are skipped. No
    // entry is erased while any raise runs, so the indices stay put.
    ++raising_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!entries_[i].live || !entries_[i].owner) continue;
        Handler handler = entries_[i].handler;  // the vector may grow while it runs
        handler();
    }
    --raising_;
    prune();
}

void OwnedEvent::prune() {
    if (raising_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.live || !e.owner; });
}
