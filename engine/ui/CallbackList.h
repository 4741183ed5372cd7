#pragma once
// Listeners that code adds to a widget event (a click, a value change).
//
// Every listener has an owner, the component it serves (a HUD, a menu): once the owner is
// removed the listener is dropped and never runs again, as the owner's routines stop. A
// listener can also be taken out by the token `add` returned.
//
// Listeners belong to the widget they were added to: a spawned copy of the widget starts
// with none, since the captured objects are the original's. A listener may add or remove
// listeners while being called: one removed then (or whose owner goes then) does not run in
// that call; one added runs from the next call.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ListenerToken.h"

namespace eng {

template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    CallbackList() = default;
    CallbackList(const CallbackList&) {}
    CallbackList& operator=(const CallbackList&) { return *this; }

    ListenerToken add(Component& owner, Callback callback) {
        prune();
        const ListenerToken token{nextId_++};
        entries_.push_back(std::make_shared<Entry>(Entry{token, Ref<Component>(&owner), std::move(callback), false}));
        return token;
    }
    // True when the token named a listener still in the list.
    bool remove(ListenerToken token) {
        for (auto& e : entries_) {
            if (e->token == token && !e->removed) {
                e->removed = true;
                prune();
                return true;
            }
        }
        return false;
    }
    void clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    // Listeners whose owner is still there.
    std::size_t size() const {
        std::size_t n = 0;
        for (const auto& e : entries_) n += e->live() ? 1 : 0;
        return n;
    }

    void call(Args... args) {
        prune();
        const auto snapshot = entries_;
        for (const auto& e : snapshot) {
            if (e->live()) e->callback(args...);
        }
    }

private:
    struct Entry {
        ListenerToken token;
        Ref<Component> owner;
        Callback callback;
        bool removed = false;
        bool live() const { return !removed && owner; }
    };

    void prune() {
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->live(); });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
};

}  // namespace eng
