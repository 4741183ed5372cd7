#pragma once
// The calendar's date-and-time text: "YYYY-MM-DD HH:MM:SS", the form "claimTime" is stored in.
// The engine's wall clock gives local calendar time as seconds since the epoch; the text is
// that calendar time written out (no time zone is applied again), so it reads back exactly.
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace ClaimClock {

std::string format(std::time_t localSeconds);
// The seconds a text written by `format` stands for; nothing for any other text (a wrong
// pattern, a date that does not exist, stray characters).
std::optional<std::time_t> parse(std::string_view text);

}  // namespace ClaimClock
