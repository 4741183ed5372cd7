#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace eng {

RoutineHandle RoutineScheduler::start(const Component& owner, std::string name, Routine routine) {
    if (!routine.valid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = &owner;
    entry->name = std::move(name);
    entry->handle = routine.release();
    Entry& e = *entry;
    order_.push_back(std::move(entry));
    byId_.emplace(e.id, &e);
    byOwner_[&owner].push_back(&e);
    const RoutineHandle handle{e.id};
    resume(e);
    return handle;
}

void RoutineScheduler::resume(Entry& e) {
    e.running = true;
    e.lastFrame = time_.frameCount();
    e.handle.resume();  // may start or stop routines: entries stay where they are
    e.running = false;
    if (e.stopped || e.handle.done()) {
        end(e);
        return;
    }
    schedule(e);
}

void RoutineScheduler::schedule(Entry& e) {
    const auto& p = e.handle.promise();
    e.clock = p.clock;
    switch (p.clock) {
        case WaitClock::GameTime: e.wakeAt = time_.time_ + p.seconds; break;
        case WaitClock::RealTime: e.wakeAt = time_.unscaledTime_ + p.seconds; break;
        default: e.wakeFrame = time_.frameCount_ + 1; break;
    }
}

void RoutineScheduler::end(Entry& e) {
    // Out of the lists before the frame goes: the destructors of its locals may start or stop
    // routines of the same owner.
    Routine::Handle h = std::exchange(e.handle, {});
    byId_.erase(e.id);
    if (auto it = byOwner_.find(e.owner); it != byOwner_.end()) {
        std::erase(it->second, &e);
        if (it->second.empty()) byOwner_.erase(it);
    }
    ++ended_;
    h.destroy();
}

void RoutineScheduler::stopEntry(Entry& e) {
    if (!e.handle) return;
    if (e.running) {
        e.stopped = true;  // ends when it next suspends
    } else {
        end(e);
    }
}

void RoutineScheduler::stop(RoutineHandle handle) {
    if (auto it = byId_.find(handle.id); it != byId_.end()) stopEntry(*it->second);
}

void RoutineScheduler::stopAll(const Component& owner, std::string_view name) {
    // One at a time, looked up again after each: ending a routine may start or stop others of
    // the same owner. Routines started meanwhile (newer ids) are not stopped here.
    const std::uint64_t startedBefore = nextId_;
    for (;;) {
        auto it = byOwner_.find(&owner);
        if (it == byOwner_.end()) return;
        Entry* next = nullptr;
        for (Entry* e : it->second) {
            if (e->id < startedBefore && !e->stopped && (name.empty() || e->name == name)) {
                next = e;
                break;
            }
        }
        if (!next) return;
        stopEntry(*next);
    }
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    auto it = byId_.find(handle.id);
    return it != byId_.end() && !it->second->stopped;
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(byId_.begin(), byId_.end(), [](const auto& kv) { return !kv.second->stopped; }));
}

std::size_t RoutineScheduler::runningCount(const Component& owner) const {
    auto it = byOwner_.find(&owner);
    if (it == byOwner_.end()) return 0;
    return static_cast<std::size_t>(
        std::count_if(it->second.begin(), it->second.end(), [](const Entry* e) { return !e->stopped; }));
}

bool RoutineScheduler::due(const Entry& e) const {
    switch (e.clock) {
        case WaitClock::GameTime: return time_.time_ + detail::kTimeSlack >= e.wakeAt;
        case WaitClock::RealTime: return time_.unscaledTime_ + detail::kTimeSlack >= e.wakeAt;
        default: return time_.frameCount_ >= e.wakeFrame;
    }
}

void RoutineScheduler::runDue() {
    // Routines started during the pass wait for the next one.
    const std::size_t n = order_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = *order_[i];
        if (!e.handle || e.stopped || e.lastFrame == time_.frameCount_) continue;
        if (due(e)) resume(e);
    }
}

void RoutineScheduler::sweep() {
    if (ended_ == 0) return;
    std::erase_if(order_, [](const auto& e) { return !e->handle; });
    ended_ = 0;
}

void RoutineScheduler::clear() {
    // By index: the destructors of a routine's locals may start routines.
    for (std::size_t i = 0; i < order_.size(); ++i) {
        if (order_[i]->handle) end(*order_[i]);
    }
    order_.clear();
    byId_.clear();
    byOwner_.clear();
    ended_ = 0;
}

}  // namespace eng
