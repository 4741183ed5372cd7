#pragma once
// Timed routines as C++20 coroutines.
//
//   eng::Routine Blink() {
//       for (;;) {
//           lamp.setActive(!lamp.activeSelf());
//           co_await eng::WaitForSeconds{0.5f};          // scaled game time
//       }
//   }
//   startRoutine(Blink());
//
// Every wait names its clock: `WaitForSeconds` (game time, stretches with the time scale,
// never ends while the scale is 0), `WaitForSecondsRealtime` (real time, ignores the scale),
// `NextFrame` (resumes in the next frame's routine pass). A routine runs at once up to its
// first wait when started, and then only in the routine pass after the frame handlers; it
// resumes at most once per frame. A routine belongs to a component: it stops when the
// component's object becomes inactive or the component is removed.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace eng {

enum class WaitClock : std::uint8_t { None, GameTime, RealTime, Frame };

class Routine {
public:
    struct promise_type {
        WaitClock clock = WaitClock::None;
        double seconds = 0.0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine to the scheduler, which owns it from then on.
    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_{};
};

namespace detail {
template <WaitClock Clock>
struct TimedWait {
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().clock = Clock;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits N seconds of scaled game time.
struct WaitForSeconds : detail::TimedWait<WaitClock::GameTime> {
    explicit WaitForSeconds(double s) : TimedWait{s} {}
};
// Waits N seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime : detail::TimedWait<WaitClock::RealTime> {
    explicit WaitForSecondsRealtime(double s) : TimedWait{s} {}
};
// Waits until the next frame.
struct NextFrame : detail::TimedWait<WaitClock::Frame> {
    NextFrame() : TimedWait{0.0} {}
};

// Names a started routine; reads as not running once it has ended or been stopped.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace eng
