#pragma once
// The save file's text form: a JSON document a person can read and edit.
//
//   {
//     "format": "sniper-save",
//     "version": 1,
//     "ints": { "Coins": 250, "Unlocked": 3 },
//     "texts": { "claimTime": "2024-05-01 10:00:00" }
//   }
//
// Keys are sorted. "ints" holds 32-bit signed integers, "texts" strings; a key lives in one of
// the two only. Members other than these four are ignored.
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

// A stored value: an integer or a text, never both.
using StoreValue = std::variant<int, std::string>;
using StoreValues = std::map<std::string, StoreValue, std::less<>>;

struct DecodedSave {
    StoreValues values;
    // Set when the document as a whole is unusable (not JSON, not a save, unknown version).
    // `values` is then empty.
    std::string fatal;
    // Entries that were skipped, one text per entry, naming the key and the fault. The other
    // entries were read.
    std::vector<std::string> skipped;

    bool clean() const { return fatal.empty() && skipped.empty(); }
};

inline constexpr std::string_view kSaveFormatName = "sniper-save";
inline constexpr int kSaveFormatVersion = 1;

// Pretty-printed, sorted, ending with a newline. Bytes that are not valid UTF-8 are written as
// U+FFFD (JSON text must be UTF-8).
std::string encodeSave(const StoreValues& values);
DecodedSave decodeSave(std::string_view text);

// "int" or "text".
std::string_view storeTypeName(const StoreValue& value);

}  // namespace eng
