/*
 * Reads a command-line range such as 3-7 into two checked numbers, and writes one back as text.
 * Parsing splits at the first dash, reads each side strictly, then checks the upper bound and the
 * order; the first check that fails writes the message and ends the parse.
 */
#include "app/autopilot/LevelRange.h"

#include <charconv>

namespace app {
namespace {

// A whole number of at most six digits, all of `text`; nothing otherwise.
std::optional<int> wholeNumber(std::string_view text) {
    // The length cap holds the value to 999999, which fits an int, so from_chars cannot overflow
    // here.
    if (text.empty() || text.size() > 6) return std::nullopt;
    int value = 0;
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(text.data(), last, value);
    // from_chars stops at the first character it cannot use, so "12x" leaves end short of last and
    // is refused.
    if (ec != std::errc() || end != last || value < 0) return std::nullopt;
    return value;
}

}  // namespace

std::string LevelRange::text() const {
    return first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
}

std::optional<LevelRange> parseLevelRange(std::string_view option, std::string_view text, int count,
                                          std::string& problem) {
    const std::string where = std::string(option) + " " + std::string(text) + ": ";
    const std::string wanted = "wants A-B or A, whole numbers from 0 to " + std::to_string(count - 1);
    if (count <= 0) {
        problem = where + "there is nothing to choose from";
        return std::nullopt;
    }
    const auto dash = text.find('-');
    const std::optional<int> first = wholeNumber(text.substr(0, dash));
    // Only the first dash splits: "1-2-3" leaves "2-3" as the second half, which fails, and "-5"
    // leaves an empty first half.
    const std::optional<int> last = dash == std::string_view::npos ? first : wholeNumber(text.substr(dash + 1));
    if (!first || !last) {
        problem = where + std::string(option) + " " + wanted;
        return std::nullopt;
    }
    for (int n : {*first, *last}) {
        if (n >= count) {
            problem = where + std::to_string(n) + " is past the last one (" + std::to_string(count - 1) + ")";
            return std::nullopt;
        }
    }
    if (*first > *last) {
        problem = where + "the range runs backwards (" + std::to_string(*first) + " comes after " +
                  std::to_string(*last) + ")";
        return std::nullopt;
    }
    return LevelRange{*first, *last};
}

}  // namespace app
