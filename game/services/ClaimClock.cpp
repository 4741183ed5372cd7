/*
 * Turns calendar seconds into fixed-width text and back; parse relies on format to confirm its
 * result.
 */
#include "game/services/ClaimClock.h"

#include <cstdio>

namespace ClaimClock {

std::string format(std::time_t localSeconds) {
    std::tm parts{};
    // The seconds already hold local time, so the UTC conversion keeps them unshifted.
    if (!gmtime_r(&localSeconds, &parts)) return {};
    char out[80];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return out;
}

std::optional<std::time_t> parse(std::string_view text) {
    if (text.size() != 19) return std::nullopt;
    std::tm parts{};
    int year = 0, month = 0;
    char tail = 0;
    const std::string copy(text);
    // The trailing %c must not match: a seventh conversion would mean leftover characters.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &year, &month, &parts.tm_mday, &parts.tm_hour,
                    &parts.tm_min, &parts.tm_sec, &tail) != 6) {
        return std::nullopt;
    }
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    // timegm normalises impossible dates, so 31 February becomes a day in March and fails the
    // comparison below.
    const std::time_t seconds = timegm(&parts);
    // Only a text that writes back the same is a real date and time (no 31 February, no 25:00).
    if (format(seconds) != copy) return std::nullopt;
    return seconds;
}

}  // namespace ClaimClock
