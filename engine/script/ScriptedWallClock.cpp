/*
 * Turns a fixed-layout date text into UTC epoch seconds by its own calendar arithmetic, so the
 * machine's time zone plays no part. parseDate() checks the length and separators, reads the
 * numbers, compares them with the calendar, and then counts days.
 */
#include "engine/script/ScriptedWallClock.h"

#include <charconv>
#include <cstdint>

namespace eng {
namespace {

bool digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    if (at + count > text.size()) return false;
    const char* first = text.data() + at;
    auto [ptr, ec] = std::from_chars(first, first + count, out);
    // The number must fill the whole field: "1x" parses as 1 but stops short and is refused.
    return ec == std::errc() && ptr == first + count;
}

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month indexes the table, so it must be 1..12; parseDate() tests it before calling.
int daysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leapYear(y) ? 29 : kDays[m - 1];
}

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
std::int64_t daysFromCivil(int y, int m, int d) {
    // Years are counted from March, which puts the leap day last. 1970-01-01 becomes year 1969,
    // day 306, and comes out as 0.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

}  // namespace

std::optional<std::time_t> ScriptedWallClock::parseDate(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SS
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!digits(text, 0, 4, y) || !digits(text, 5, 2, mo) || !digits(text, 8, 2, d) || !digits(text, 11, 2, h) ||
        !digits(text, 14, 2, mi) || !digits(text, 17, 2, s)) {
        return std::nullopt;
    }
    if (y < 1970 || mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo) || h > 23 || mi > 59 || s > 59) {
        return std::nullopt;
    }
    // 2026-01-01T12:00:00 is 20454 days and 43200 seconds: 1767268800, the default start.
    return static_cast<std::time_t>(daysFromCivil(y, mo, d) * 86400 + std::int64_t{h} * 3600 + std::int64_t{mi} * 60 +
                                    s);
}

}  // namespace eng
