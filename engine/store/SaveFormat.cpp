#include "engine/store/SaveFormat.h"

#include <climits>
#include <set>

#include <nlohmann/json.hpp>

namespace eng {
namespace {

using Json = nlohmann::json;

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest names the place.
std::string cleanParseMessage(const char* what) {
    std::string text = what;
    auto close = text.find("] ");
    return close == std::string::npos ? text : text.substr(close + 2);
}

std::string jsonQuoted(std::string_view key) { return quoteForReport(key); }

// Thrown by the parse callback when the document nests deeper than a save ever does.
struct TooDeep {};

// A value from the file, for a message: scalars as they are (texts clipped), containers by
// their kind only. An untrusted value is never serialised whole: it may be huge or deep.
std::string describeValue(const Json& value) {
    constexpr std::size_t kClip = 40;
    switch (value.type()) {
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        case Json::value_t::string: {
            const auto& text = value.get_ref<const std::string&>();
            if (text.size() <= kClip) return "the text " + quoteForReport(text);
            std::size_t cut = kClip;  // back up to the start of a UTF-8 sequence
            while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
            return "the text " + quoteForReport(text.substr(0, cut)) + "...";
        }
        default: return value.dump();  // a number, a boolean or null: short by nature
    }
}

// Length of the UTF-8 sequence that starts `text`; 0 when it does not start a valid one.
std::size_t validSequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Reads a byte unconditionally, so `text` must not be empty; both callers loop only while
    // bytes remain.
    const unsigned char first = byte(0);
    if (first < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;  // the range of the second byte (narrower after E0, ED, F0, F4)
    unsigned char high = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms of ASCII; they end in
    // the last branch together with stray continuation bytes.
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        if (first == 0xE0) low = 0xA0;   // overlong
        if (first == 0xED) high = 0x9F;  // surrogates
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        if (first == 0xF0) low = 0x90;   // overlong
        if (first == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
        return 0;
    }
    // The size test must come first: it keeps byte(1) and the loop below inside the text. E2 82 AC
    // passes with length 3, while E0 80 80 fails here because 80 is below A0.
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

// Parses `text`, noting every key given twice in one object (the parsed document keeps the
// last). Throws Json::parse_error.
Json parseNotingDuplicates(std::string_view text, std::vector<std::string>& duplicates) {
    struct Object {
        std::string name;
        std::set<std::string> keys;
    };
    std::vector<Object> open;
    std::string lastKey;
    auto noteKeys = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth > kMaxSaveNesting) throw TooDeep{};
        switch (event) {
            case Json::parse_event_t::object_start:
                open.push_back({open.empty() ? "the top level" : "\"" + lastKey + "\"", {}});
                break;
            case Json::parse_event_t::key:
                lastKey = parsed.get<std::string>();
                if (!open.back().keys.insert(lastKey).second) {
                    duplicates.push_back(open.back().name + " has the key " + jsonQuoted(lastKey) +
                                         " twice (the last is kept)");
                }
                break;
            case Json::parse_event_t::object_end: open.pop_back(); break;
            default: break;
        }
        return true;
    };
    return Json::parse(text.begin(), text.end(), noteKeys);
}

bool fitsInt32(const Json& number) {
    // Unsigned values are compared as unsigned: 18446744073709551615 read as a long long would
    // become -1 and pass the range test below.
    if (number.is_number_unsigned()) return number.get<unsigned long long>() <= INT_MAX;
    auto v = number.get<long long>();
    return v >= INT_MIN && v <= INT_MAX;
}

void readInts(const Json& ints, DecodedSave& out) {
    for (const auto& [key, value] : ints.items()) {
        if (!value.is_number_integer()) {
            out.skipped.push_back("\"ints\" entry " + jsonQuoted(key) + ": " + describeValue(value) +
                                  " is not a whole number");
        } else if (!fitsInt32(value)) {
            out.skipped.push_back("\"ints\" entry " + jsonQuoted(key) + ": " + describeValue(value) +
                                  " is outside the 32-bit range -2147483648..2147483647");
        } else {
            out.values.emplace(key, static_cast<int>(value.get<long long>()));
        }
    }
}

void readTexts(const Json& texts, DecodedSave& out) {
    for (const auto& [key, value] : texts.items()) {
        if (!value.is_string()) {
            out.skipped.push_back("\"texts\" entry " + jsonQuoted(key) + ": " + describeValue(value) +
                                  " is not a text");
        } else if (out.values.count(key) != 0) {
            out.skipped.push_back("\"texts\" entry " + jsonQuoted(key) +
                                  ": the key is also in \"ints\" (the integer is kept)");
        } else {
            out.values.emplace(key, value.get<std::string>());
        }
    }
}

// Checks the envelope; returns the fault, or "" when the document is a save we can read.
std::string checkEnvelope(const Json& doc) {
    if (!doc.is_object()) return "the top level is not a JSON object";
    auto format = doc.find("format");
    if (format == doc.end() || *format != kSaveFormatName)
        return R"("format" is not ")" + std::string(kSaveFormatName) + "\"";
    auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer()) return "\"version\" is missing or not a whole number";
    if (*version != kSaveFormatVersion)
        return "\"version\" " + describeValue(*version) + " is not supported (this build reads " +
               std::to_string(kSaveFormatVersion) + ")";
    for (const char* section : {"ints", "texts"}) {
        auto it = doc.find(section);
        if (it != doc.end() && !it->is_object()) return "\"" + std::string(section) + "\" is not a JSON object";
    }
    return "";
}

}  // namespace

std::string encodeSave(const StoreValues& values) {
    // Ordered: the envelope reads first; the entries follow the map's sorted order.
    using Ordered = nlohmann::ordered_json;
    // Both sections start as empty objects, not as the default null. Without entries they are then
    // written as {}, whereas a null would be refused by checkEnvelope on the next load.
    Ordered ints = Ordered::object();
    Ordered texts = Ordered::object();
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) {
            ints[key] = *i;
        } else {
            texts[key] = std::get<std::string>(value);
        }
    }
    Ordered doc = Ordered::object();
    doc["format"] = kSaveFormatName;
    doc["version"] = kSaveFormatVersion;
    doc["ints"] = std::move(ints);
    doc["texts"] = std::move(texts);
    return doc.dump(2) + "\n";  // strict: throws rather than change a byte
}

DecodedSave decodeSave(std::string_view text) {
    DecodedSave out;
    Json doc;
    try {
        doc = parseNotingDuplicates(text, out.skipped);
    } catch (const Json::parse_error& e) {
        out.fatal = "not valid JSON: " + cleanParseMessage(e.what());
        out.skipped.clear();
        return out;
    } catch (const TooDeep&) {
        out.fatal = "nested deeper than " + std::to_string(kMaxSaveNesting) + " levels (a save nests 2)";
        out.skipped.clear();
        return out;
    } catch (const Json::out_of_range&) {
        // A number no double holds (1e400): the parser reports it as out of range, not as a
        // syntax fault; it is as unreadable as one.
        out.fatal = "not valid JSON: a number too large to read";
        out.skipped.clear();
        return out;
    }
    out.fatal = checkEnvelope(doc);
    if (!out.fatal.empty()) {
        out.skipped.clear();
        return out;
    }
    for (const auto& [member, value] : doc.items()) {
        if (member != "format" && member != "version" && member != "ints" && member != "texts") {
            out.skipped.push_back(jsonQuoted(member) + " is not a member of a save file");
        }
    }
    if (auto it = doc.find("ints"); it != doc.end()) {
        readInts(*it, out);
    } else {
        out.absent.emplace_back("\"ints\"");
    }
    if (auto it = doc.find("texts"); it != doc.end()) {
        readTexts(*it, out);
    } else {
        out.absent.emplace_back("\"texts\"");
    }
    return out;
}

std::string_view storeTypeName(const StoreValue& value) { return std::holds_alternative<int>(value) ? "int" : "text"; }

bool isValidUtf8(std::string_view text) {
    // Empty text never enters the loop and counts as valid.
    while (!text.empty()) {
        const std::size_t length = validSequenceLength(text);
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string quoteForReport(std::string_view text) {
    std::string out = "\"";
    std::size_t runStart = 0;  // start of the run of valid UTF-8 not yet copied
    const auto copyRun = [&](std::size_t end) {
        if (end == runStart) return;
        // Only runs of valid UTF-8 get here, since dump() throws on anything else. It also doubles
        // backslashes, so a literal \xFF in the text shows as \\xFF and differs from an escaped
        // bad byte.
        const std::string quoted = Json(std::string(text.substr(runStart, end - runStart))).dump();
        // Drops the quotes dump() puts around the run, as the whole result has its own pair.
        out.append(quoted, 1, quoted.size() - 2);
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (const std::size_t length = validSequenceLength(text.substr(i))) {
            i += length;
            continue;
        }
        copyRun(i);
        static constexpr char kHex[] = "0123456789ABCDEF";
        const auto byte = static_cast<unsigned char>(text[i]);
        out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
        // Steps over one byte only, so a valid sequence right after a bad byte is still
        // recognised. For the bytes 61 FF 62 the runs are "a" and "b", and the result is "a\xFFb".
        runStart = ++i;
    }
    copyRun(i);
    return out + "\"";
}

}  // namespace eng
