#pragma once
// The timed routines of the running scene (see Routine.h for the clocks and waits).
//
// Contract:
//   - a routine runs at once up to its first wait when started, then only in the routine
//     pass (`runDue`), at most once per frame, in the order routines were started;
//   - routines are kept by owner: stopping a component's routines, and every query, touch
//     only that component's own entries, so removing N objects with a routine each costs N,
//     not N squared;
//   - a routine stopped while it runs (by itself or by code it calls) ends when it next
//     suspends; a finished routine's frame is destroyed at once, its entry swept at frame end;
//   - the scheduler owns the coroutine frames; `clear` destroys every one (engine teardown).
// The scheduler does not check its owners: the engine refuses routines of inactive objects
// and stops a component's routines when it is deactivated or removed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"

namespace eng {

class Component;
class Time;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler() { clear(); }
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Starts `routine` for `owner` and runs it to its first wait. An empty routine gives an
    // empty handle.
    RoutineHandle start(const Component& owner, std::string name, Routine routine);
    void stop(RoutineHandle handle);
    // Stops the owner's routines named `name`, or all of them when `name` is empty.
    void stopAll(const Component& owner, std::string_view name = {});
    bool isRunning(RoutineHandle handle) const;
    std::size_t runningCount() const;
    std::size_t runningCount(const Component& owner) const;

    void runDue();  // the routine pass of a frame
    void sweep();   // frame end: drops the entries of routines that ended
    void clear();   // destroys every routine

private:
    struct Entry {
        std::uint64_t id = 0;
        const Component* owner = nullptr;
        std::string name;
        Routine::Handle handle{};
        WaitClock clock = WaitClock::None;
        double wakeAt = 0.0;
        std::int64_t wakeFrame = 0;
        std::int64_t lastFrame = -1;
        bool running = false;
        bool stopped = false;
    };
    void resume(Entry& entry);
    void schedule(Entry& entry);
    void end(Entry& entry);
    void stopEntry(Entry& entry);
    bool due(const Entry& entry) const;

    const Time& time_;
    std::vector<std::unique_ptr<Entry>> order_;                          // start order; entries stay put until swept
    std::unordered_map<std::uint64_t, Entry*> byId_;                     // live routines only
    std::unordered_map<const Component*, std::vector<Entry*>> byOwner_;  // live routines only
    std::uint64_t nextId_ = 1;
    std::size_t ended_ = 0;  // entries to sweep
};

}  // namespace eng
