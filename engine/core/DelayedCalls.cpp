/*
 * Runs named operations of components after a delay in game time, once or repeatedly. order_ owns
 * the calls and fixes the order they run in, while byOwner_ holds raw pointers to the live ones
 * for lookup and cancelling. Ending a call marks it and drops it from byOwner_, but sweep frees it
 * later, so sweep must not run while runDue walks order_.
 */
#include "engine/core/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace eng {

void DelayedCalls::add(Component& owner, std::string operation, double delay, double repeat) {
    auto call = std::make_unique<Call>();
    call->owner = &owner;
    call->operation = std::move(operation);
    call->due = time_.time_ + std::max(0.0, delay);
    call->repeat = std::max(0.0, repeat);
    byOwner_[&owner].push_back(call.get());
    order_.push_back(std::move(call));
}

void DelayedCalls::end(Call& call) {
    if (call.ended) return;
    call.ended = true;
    ++ended_;
    if (auto it = byOwner_.find(call.owner); it != byOwner_.end()) {
        std::erase(it->second, &call);
        if (it->second.empty()) byOwner_.erase(it);
    }
}

void DelayedCalls::cancel(const Component& owner, std::string_view operation) {
    auto it = byOwner_.find(&owner);
    if (it == byOwner_.end()) return;
    // Ending a call takes it out of the owner's list (and the list out of the map when empty).
    std::vector<Call*>& mine = it->second;
    // Walks backwards because end erases the current entry. Ending the last one also destroys the
    // vector behind mine, so last is read beforehand and the loop leaves without touching mine
    // again.
    for (std::size_t i = mine.size(); i-- > 0;) {
        if (operation.empty() || mine[i]->operation == operation) {
            const bool last = mine.size() == 1;
            end(*mine[i]);
            if (last) return;
        }
    }
}

bool DelayedCalls::has(const Component& owner, std::string_view operation) const {
    auto it = byOwner_.find(&owner);
    if (it == byOwner_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const Call* c) { return operation.empty() || c->operation == operation; });
}

std::size_t DelayedCalls::pendingCount() const {
    std::size_t n = 0;
    for (const auto& kv : byOwner_) n += kv.second.size();
    return n;
}

void DelayedCalls::runDue(const Caller& call) {
    // With the count fixed here, a call added by a running operation waits for the next pass, even
    // with zero delay.
    const std::size_t n = order_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Call& c = *order_[i];  // entries stay put until swept: calls made here append
        if (c.ended || c.due > time_.time_ + detail::kTimeSlack) continue;
        Component* owner = c.owner;
        const std::string operation = c.operation;
        if (c.repeat > 0.0) {
            // Due 1.0 with repeat 0.5 becomes 1.5. If the time is already 3.0, due moves just past
            // 3.0 instead, so missed beats are not made up one by one.
            c.due = std::max(c.due + c.repeat, time_.time_ + detail::kTimeSlack * 2);
        } else {
            // Ended before it runs, so the operation can schedule itself again and has no longer
            // counts this call.
            end(c);
        }
        call(*owner, operation);
    }
}

void DelayedCalls::sweep() {
    if (ended_ == 0) return;
    std::erase_if(order_, [](const auto& c) { return c->ended; });
    ended_ = 0;
}

void DelayedCalls::clear() {
    order_.clear();
    byOwner_.clear();
    ended_ = 0;
}

}  // namespace eng
