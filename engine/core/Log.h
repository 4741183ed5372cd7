#pragma once
// The diagnostic log: plain text lines for developers, never shown to the player.
// Lines are kept in memory (tests and the headless runner read them) and may be echoed
// to a stream as they come.
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Log {
public:
    void write(std::string_view line);
    // Bad content or input: reported as "error: ..." so it stands out in the same log.
    void error(std::string_view line);

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    std::size_t count(std::string_view fragment) const;
    void clear() { lines_.clear(); }

    // Echo every new line to `out` (nullptr stops echoing).
    void echoTo(std::ostream* out) { echo_ = out; }
    // Keep at most this many lines in memory; older ones are dropped first.
    void setCapacity(std::size_t lines) { capacity_ = lines; }

private:
    std::vector<std::string> lines_;
    std::ostream* echo_ = nullptr;
    std::size_t capacity_ = 100000;
};

}  // namespace eng
