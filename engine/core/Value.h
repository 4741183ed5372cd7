#pragma once
// The argument of an operation called by name (a button binding, a delayed call, a message).
#include <optional>
#include <string>
#include <variant>

namespace eng {

using Value = std::variant<std::monostate, bool, int, float, std::string>;

inline bool hasValue(const Value& v) { return !std::holds_alternative<std::monostate>(v); }

// Conversions a called operation applies to its argument; empty when the kinds do not fit.
std::optional<float> valueAsFloat(const Value& v);
std::optional<int> valueAsInt(const Value& v);
std::optional<bool> valueAsBool(const Value& v);
std::optional<std::string> valueAsText(const Value& v);
std::string describeValue(const Value& v);

}  // namespace eng
