#pragma once
// The wall clock of a scripted or headless run: it starts at a given date, advances with the
// run's real time (whole seconds) and jumps forward when a script says so. Times are UTC
// seconds since the epoch, so a run reads the same calendar on every machine.
#include <cmath>
#include <ctime>
#include <optional>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"

namespace eng {

class ScriptedWallClock final : public WallClock {
public:
    // `time` is the engine's (its real clock is read); it must outlive this clock.
    ScriptedWallClock(const Time& time, std::time_t start) : time_(time), start_(start) {}

    std::time_t now() const override {
        return start_ + jumped_ + static_cast<std::time_t>(std::floor(time_.unscaledTime()));
    }
    void jump(std::time_t seconds) { jumped_ += seconds; }

    // "YYYY-MM-DDTHH:MM:SS" as UTC; empty when the text is not such a date.
    static std::optional<std::time_t> parseDate(std::string_view text);

    // 2026-01-01T12:00:00 UTC: the start of a run that names none.
    static constexpr std::time_t kDefaultStart = 1767268800;

private:
    const Time& time_;
    std::time_t start_;
    std::time_t jumped_ = 0;
};

}  // namespace eng
