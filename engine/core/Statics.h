#pragma once
// The statics table: the game's static fields by name ("Kind.field"), so that scripts, dumps
// and tools can read and set them.
//
// The game registers each static field once, when its kinds are registered:
//
//   StaticsTable::global().add("GlobalScripts.CurrLevelIndex", &GlobalScripts::CurrLevelIndex);
//   StaticsTable::global().addSingleton("Gun.instance", &Gun::instance);   // read-only
//
// Types: bool, 32-bit int, float, text; singletons (a `Ref<T>` to a component) read as the
// path of the component's object, or null when empty or removed, and cannot be set.
// The value a field holds when it is first registered is its initial value: `resetAll`
// puts every field back to it (tests call it between cases). Nothing else resets statics:
// they keep their values across scene loads for the life of the process.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"

namespace eng {

namespace detail {
std::string objectPathOf(const Object* target);
}

struct StaticInfo {
    std::string name;
    std::string typeName;  // "bool", "int", "float", "text" or "singleton"
    std::function<nlohmann::json()> get;
    // Empty when the value was taken; else what is wrong with it. Null for read-only fields.
    std::function<std::string(const nlohmann::json&)> set;
    std::function<void()> reset;  // back to the initial value; null for read-only fields
    bool readOnly() const { return !set; }
};

class StaticsTable {
public:
    // One table for the whole program, as the statics themselves are.
    static StaticsTable& global();

    void add(std::string name, bool* field);
    void add(std::string name, int* field);
    void add(std::string name, float* field);
    void add(std::string name, std::string* field);
    template <class T>
    void addSingleton(std::string name, Ref<T>* field) {
        StaticInfo info;
        info.name = std::move(name);
        info.typeName = "singleton";
        info.get = [field]() -> nlohmann::json {
            if (T* target = field->get()) return detail::objectPathOf(target);
            return nullptr;
        };
        put(std::move(info));
    }

    const StaticInfo* find(std::string_view name) const;
    std::vector<const StaticInfo*> all() const;  // sorted by name

    // Sets a field from JSON (a script's value parsed as JSON, or a bare word as text).
    // Returns empty on success, else the reason (unknown field, read-only, wrong type).
    std::string set(std::string_view name, const nlohmann::json& value);
    // Every registered static field as {name: value}, sorted by name.
    nlohmann::json snapshot() const;
    void resetAll();

private:
    void put(StaticInfo info);
    std::map<std::string, StaticInfo, std::less<>> byName_;
};

}  // namespace eng
