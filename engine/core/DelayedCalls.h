#pragma once
// Delayed and repeating calls of registered operations (`Component::invoke`).
//
// Contract:
//   - times are game seconds (they stretch with the time scale and stand still at 0); a call
//     is due once game time reaches it, and runs in the frame's delayed-call pass, after the
//     timed routines, in the order the calls were made;
//   - a repeating call runs at most once per frame, whatever its rate;
//   - calls are kept by owner: cancelling a component's calls, and every query, touch only
//     that component's own entries;
//   - a call made during the pass first runs in the next one;
//   - calls still run while their object is inactive; they end only when cancelled, and the
//     engine cancels a component's calls when it is removed, before its memory goes.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class Component;
class Time;

class DelayedCalls {
public:
    using Caller = std::function<void(Component& owner, const std::string& operation)>;

    explicit DelayedCalls(const Time& time) : time_(time) {}
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;

    // Due `delay` game seconds from now, then every `repeat` seconds when `repeat` > 0.
    // Negative lengths count as 0.
    void add(Component& owner, std::string operation, double delay, double repeat);
    // Cancels the owner's calls of `operation`, or all of them when it is empty.
    void cancel(const Component& owner, std::string_view operation = {});
    bool has(const Component& owner, std::string_view operation = {}) const;
    std::size_t pendingCount() const;

    // The delayed-call pass: hands every due call to `call`.
    void runDue(const Caller& call);
    void sweep();  // frame end: drops the entries of calls that ended
    void clear();

private:
    struct Call {
        Component* owner = nullptr;
        std::string operation;
        double due = 0.0;
        double repeat = 0.0;
        bool ended = false;
    };
    void end(Call& call);

    const Time& time_;
    std::vector<std::unique_ptr<Call>> order_;                          // the order calls were made; swept at frame end
    std::unordered_map<const Component*, std::vector<Call*>> byOwner_;  // pending calls only
    std::size_t ended_ = 0;
};

}  // namespace eng
