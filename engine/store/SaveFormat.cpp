#include "engine/store/SaveFormat.h"

#include <climits>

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

std::string jsonQuoted(std::string_view key) {
    return Json(std::string(key)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool fitsInt32(const Json& number) {
    if (number.is_number_unsigned()) return number.get<unsigned long long>() <= INT_MAX;
    auto v = number.get<long long>();
    return v >= INT_MIN && v <= INT_MAX;
}

void readInts(const Json& ints, DecodedSave& out) {
    for (const auto& [key, value] : ints.items()) {
        if (!value.is_number_integer()) {
            out.skipped.push_back("\"ints\" entry " + jsonQuoted(key) + ": " + value.dump() +
                                  " is not a whole number");
        } else if (!fitsInt32(value)) {
            out.skipped.push_back("\"ints\" entry " + jsonQuoted(key) + ": " + value.dump() +
                                  " is outside the 32-bit range -2147483648..2147483647");
        } else {
            out.values.emplace(key, static_cast<int>(value.get<long long>()));
        }
    }
}

void readTexts(const Json& texts, DecodedSave& out) {
    for (const auto& [key, value] : texts.items()) {
        if (!value.is_string()) {
            out.skipped.push_back("\"texts\" entry " + jsonQuoted(key) + ": " + value.dump() +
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
        return "\"format\" is not \"" + std::string(kSaveFormatName) + "\"";
    auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer())
        return "\"version\" is missing or not a whole number";
    if (*version != kSaveFormatVersion)
        return "\"version\" " + version->dump() + " is not supported (this build reads " +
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
    return doc.dump(2, ' ', false, Ordered::error_handler_t::replace) + "\n";
}

DecodedSave decodeSave(std::string_view text) {
    DecodedSave out;
    Json doc;
    try {
        doc = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        out.fatal = "not valid JSON: " + cleanParseMessage(e.what());
        return out;
    }
    out.fatal = checkEnvelope(doc);
    if (!out.fatal.empty()) return out;
    if (auto it = doc.find("ints"); it != doc.end()) readInts(*it, out);
    if (auto it = doc.find("texts"); it != doc.end()) readTexts(*it, out);
    return out;
}

std::string_view storeTypeName(const StoreValue& value) {
    return std::holds_alternative<int>(value) ? "int" : "text";
}

}  // namespace eng
