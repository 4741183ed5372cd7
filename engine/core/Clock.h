#pragma once
// The clock sources of the engine. Game code never reads the system clock itself: the frame
// loop asks its `FrameClock` how much real time passed, and calendar code asks the
// `WallClock` for the date. Tests and the headless runner inject fixed or settable ones.
#include <chrono>
#include <ctime>

namespace eng {

class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Real seconds since the previous call (the first call measures from construction).
    virtual double advance() = 0;
};

// A fixed frame length: the headless runner and tests.
class FixedFrameClock final : public FrameClock {
public:
    explicit FixedFrameClock(double seconds) : seconds_(seconds) {}
    double advance() override { return seconds_; }
    void setFrameLength(double seconds) { seconds_ = seconds; }

private:
    double seconds_;
};

// The machine's monotonic clock: the desktop front end.
class SteadyFrameClock final : public FrameClock {
public:
    double advance() override {
        const auto now = std::chrono::steady_clock::now();
        const double dt = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        return dt;
    }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

// Local calendar time, as seconds since the epoch.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::time_t now() const = 0;
};

// The system's time with the local zone's offset added: the local calendar time, as the
// epoch counts it (std::time alone is UTC).
class SystemWallClock final : public WallClock {
public:
    std::time_t now() const override {
        const std::time_t utc = std::time(nullptr);
        std::tm local{};
        if (!localtime_r(&utc, &local)) return utc;
        return utc + local.tm_gmtoff;
    }
};

// A wall clock tests set and move by hand (for example across midnight).
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(std::time_t start = 0) : now_(start) {}
    std::time_t now() const override { return now_; }
    void set(std::time_t t) { now_ = t; }
    void advance(std::time_t seconds) { now_ += seconds; }

private:
    std::time_t now_;
};

}  // namespace eng
