#pragma once
// Listeners that code adds to a widget event (a click, a value change).
//
// Listeners belong to the widget they were added to: a spawned copy of the widget starts
// with none, since the captured objects are the original's. A listener may add or remove
// listeners while being called; the change applies from the next call.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    CallbackList() = default;
    CallbackList(const CallbackList&) {}
    CallbackList& operator=(const CallbackList&) { return *this; }

    void add(Callback callback) { callbacks_.push_back(std::move(callback)); }
    void clear() { callbacks_.clear(); }
    std::size_t size() const { return callbacks_.size(); }

    void call(Args... args) const {
        const auto snapshot = callbacks_;
        for (const auto& callback : snapshot) callback(args...);
    }

private:
    std::vector<Callback> callbacks_;
};

}  // namespace eng
