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
// the two only. Keys and texts are UTF-8. Other top-level members, and a key given twice in
// one object, are faults of the entry kind (see DecodedSave::skipped).
#include <cstddef>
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
    // What was not read, one text each, naming the key or member and the fault: bad entries,
    // unknown top-level members, keys given twice (the last is kept). The other entries were
    // read.
    std::vector<std::string> skipped;
    // "\"ints\"" and/or "\"texts\"" when the document lacks them (a hand-written save may;
    // an import may not).
    std::vector<std::string> absent;

    bool clean() const { return fatal.empty() && skipped.empty(); }
};

inline constexpr std::string_view kSaveFormatName = "sniper-save";
inline constexpr int kSaveFormatVersion = 1;
// A save nests two levels (the document, its sections). Anything deeper than this is refused
// as a whole while it is parsed, before a deep value can exhaust the stack of whatever walks it.
inline constexpr int kMaxSaveNesting = 16;
// The largest save file read or imported. A save of the game's keys is a few kilobytes; a file
// past this is refused unread (a hostile import, or a file that is no save), and the store
// never writes one it could not read back.
inline constexpr std::size_t kMaxSaveBytes = std::size_t{16} * 1024 * 1024;

// Pretty-printed, sorted, ending with a newline. Every key and text must be valid UTF-8 (the
// store refuses others); no byte is ever replaced.
std::string encodeSave(const StoreValues& values);
DecodedSave decodeSave(std::string_view text);

// "int" or "text".
std::string_view storeTypeName(const StoreValue& value);

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no UTF-16
// surrogates, nothing past U+10FFFF.
bool isValidUtf8(std::string_view text);
// `text` as a JSON string for messages, with each byte that is not valid UTF-8 shown as \xNN.
std::string quoteForReport(std::string_view text);

}  // namespace eng
