#pragma once
// An event without arguments whose handlers each belong to a component.
//
// A handler is dropped when its owner is removed (its handle reads empty) or when the owner
// takes it off with `remove`, so a handler never outlives what it captured. Handlers added or
// removed while the event is being raised take effect from the next raise; a handler removed
// during a raise is not called afterwards in that raise.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class OwnedEvent {
public:
    using Handler = std::function<void()>;

    // Adds a handler owned by `owner` (a component may add more than one).
    void add(eng::Component& owner, Handler handler);
    // Removes every handler of `owner`.
    void remove(const eng::Component& owner);
    // Some handler whose owner still exists is subscribed.
    bool hasSubscribers() const;
    void raise();
    // Drops every handler (tests); not while raising.
    void clear() {
        if (raising_ == 0) entries_.clear();
    }

private:
    struct Entry {
        eng::Ref<eng::Component> owner;
        Handler handler;
        bool live = true;
    };
    void prune();
    std::vector<Entry> entries_;
    int raising_ = 0;
};
