#pragma once
// A range of numbered things from the command line: "A-B" (both ends included) or one number
// "A". Both ends are whole numbers within 0..count-1, A at most B.
#include <optional>
#include <string>
#include <string_view>

namespace app {

struct LevelRange {
    int first = 0;
    int last = 0;

    int size() const { return last - first + 1; }
    bool contains(int n) const { return n >= first && n <= last; }
    std::string text() const;  // "3-7", or "3" for one
};

// The range `text` names, or nothing with `problem` saying what is wrong, the option named:
// "--levels 5-2: the range runs backwards (5 comes after 2)".
std::optional<LevelRange> parseLevelRange(std::string_view option, std::string_view text, int count,
                                          std::string& problem);

}  // namespace app
