/*
 * Reads a Value as the kind the caller needs and returns an empty optional when the held kind does
 * not fit. Only int and float convert into each other; a bool never counts as a number, nor does
 * text.
 */
#include "engine/core/Value.h"

#include <cmath>

namespace eng {

std::optional<float> valueAsFloat(const Value& v) {
    if (auto f = std::get_if<float>(&v)) return *f;
    if (auto i = std::get_if<int>(&v)) return static_cast<float>(*i);
    return std::nullopt;
}

std::optional<int> valueAsInt(const Value& v) {
    if (auto i = std::get_if<int>(&v)) return *i;
    // Only whole numbers pass: 3.0 gives 3, 2.5 gives nothing. Infinity equals its own truncation,
    // so it needs the separate finite test.
    if (auto f = std::get_if<float>(&v); f && std::isfinite(*f) && std::trunc(*f) == *f) {
        return static_cast<int>(*f);
    }
    return std::nullopt;
}

std::optional<bool> valueAsBool(const Value& v) {
    if (auto b = std::get_if<bool>(&v)) return *b;
    return std::nullopt;
}

std::optional<std::string> valueAsText(const Value& v) {
    if (auto s = std::get_if<std::string>(&v)) return *s;
    return std::nullopt;
}

std::string describeValue(const Value& v) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "(none)"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return std::to_string(f); }
        // The quotes tell the text "5" from the number 5.
        std::string operator()(const std::string& s) const { return '"' + s + '"'; }
    };
    return std::visit(Visitor{}, v);
}

}  // namespace eng
