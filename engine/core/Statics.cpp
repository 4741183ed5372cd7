/*
 * Keeps named fields that can be read, written and reset through JSON values. Each typed `add`
 * wraps a raw field pointer in closures and files them with `put`; `set`, `snapshot` and
 * `resetAll` then work without knowing the type. The table refers to the fields and holds no copy
 * of them, so a field must outlive its entry.
 */
#include "engine/core/Statics.h"

#include <cmath>
#include <limits>

namespace eng {

// Built on the first call, so code that registers during static initialization finds it ready.
StaticsTable& StaticsTable::global() {
    static StaticsTable table;
    return table;
}

void StaticsTable::put(StaticInfo info) {
    auto it = byName_.find(info.name);
    if (it != byName_.end()) {
        // Registered again (kinds are registered once per program, but tests may repeat it):
        // keep the first initial value, take the new accessors.
        auto reset = it->second.reset;
        // This overwrites the old reset, hence the copy above. A field that began at 3, now holds
        // 7 and is added again still resets to 3.
        it->second = std::move(info);
        if (reset) it->second.reset = std::move(reset);
        return;
    }
    // Copied apart because `info`, with the name inside it, is moved on the next line.
    std::string key = info.name;
    byName_.emplace(std::move(key), std::move(info));
}

void StaticsTable::add(std::string name, bool* field) {
    StaticInfo info;
    info.name = std::move(name);
    info.typeName = "bool";
    info.get = [field] { return nlohmann::json(*field); };
    info.set = [field](const nlohmann::json& j) -> std::string {
        if (!j.is_boolean()) return "expects true or false";
        *field = j.get<bool>();
        return {};
    };
    // `initial` is the value at registration, so add the field before anything changes it.
    info.reset = [field, initial = *field] { *field = initial; };
    put(std::move(info));
}

void StaticsTable::add(std::string name, int* field) {
    StaticInfo info;
    info.name = std::move(name);
    info.typeName = "int";
    info.get = [field] { return nlohmann::json(*field); };
    info.set = [field](const nlohmann::json& j) -> std::string {
        if (!j.is_number_integer()) return "expects a whole number";
        // Read wide and checked before narrowing: 2147483648 is refused instead of wrapping. A
        // JSON 3.0 already failed above, being stored as a float.
        const auto v = j.get<long long>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
            return "expects a 32-bit whole number";
        }
        *field = static_cast<int>(v);
        return {};
    };
    info.reset = [field, initial = *field] { *field = initial; };
    put(std::move(info));
}

void StaticsTable::add(std::string name, float* field) {
    StaticInfo info;
    info.name = std::move(name);
    info.typeName = "float";
    info.get = [field] { return nlohmann::json(*field); };
    info.set = [field](const nlohmann::json& j) -> std::string {
        if (!j.is_number()) return "expects a number";
        const double v = j.get<double>();
        // Checked as a double, since converting 1e39 to float would be out of range.
        if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
            return "expects a finite number that fits a float";
        }
        *field = static_cast<float>(v);
        return {};
    };
    info.reset = [field, initial = *field] { *field = initial; };
    put(std::move(info));
}

void StaticsTable::add(std::string name, std::string* field) {
    StaticInfo info;
    info.name = std::move(name);
    info.typeName = "text";
    info.get = [field] { return nlohmann::json(*field); };
    info.set = [field](const nlohmann::json& j) -> std::string {
        if (!j.is_string()) return "expects a text";
        *field = j.get<std::string>();
        return {};
    };
    info.reset = [field, initial = *field] { *field = initial; };
    put(std::move(info));
}

const StaticInfo* StaticsTable::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

std::vector<const StaticInfo*> StaticsTable::all() const {
    std::vector<const StaticInfo*> out;
    out.reserve(byName_.size());
    for (const auto& [name, info] : byName_) out.push_back(&info);
    return out;
}

// Returns an empty text on success. Setter messages start with a verb so that the name can precede
// them: "static field 'x' expects a number".
std::string StaticsTable::set(std::string_view name, const nlohmann::json& value) {
    auto it = byName_.find(name);
    if (it == byName_.end()) return "no static field '" + std::string(name) + "'";
    if (it->second.readOnly()) return "static field '" + std::string(name) + "' is read-only";
    std::string error = it->second.set(value);
    if (!error.empty()) return "static field '" + std::string(name) + "' " + error;
    return {};
}

nlohmann::json StaticsTable::snapshot() const {
    // Starts as an object so that an empty table gives {} and not null.
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, info] : byName_) out[name] = info.get();
    return out;
}

void StaticsTable::resetAll() {
    for (auto& [name, info] : byName_) {
        // An entry put without a reset keeps its current value.
        if (info.reset) info.reset();
    }
}

}  // namespace eng
