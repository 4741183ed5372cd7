/*
 * Collects log lines in memory, searches them by substring and copies each new one to an optional
 * stream.
 */
#include "engine/core/Log.h"

#include <ostream>

namespace eng {

void Log::write(std::string_view line) {
    // Dropping half at once keeps the costly shift rare: a log full at 100000 lines loses its
    // oldest 50000.
    if (lines_.size() >= capacity_ && !lines_.empty()) {
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(lines_.size() / 2));
    }
    lines_.emplace_back(line);
    if (echo_) *echo_ << line << '\n';
}

void Log::error(std::string_view line) { write("error: " + std::string(line)); }

bool Log::contains(std::string_view fragment) const { return count(fragment) > 0; }

std::size_t Log::count(std::string_view fragment) const {
    std::size_t n = 0;
    for (const auto& l : lines_) n += l.find(fragment) != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace eng
