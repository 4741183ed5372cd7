#pragma once
// One run of the real program on the game's content, as a player would make it: a scene, a
// scenario script, a save kept between runs; its log lines and state dumps.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/content/IslandRun.h"

namespace journeys {

class Journey : public content_tests::IslandRun {
protected:
    // Writes an integer into the save before a run, as the player's earlier runs leave it.
    void saveInt(const std::string& key, int value) {
        const auto r = sniper({"save", "--store", store.string(), "set", key, std::to_string(value)});
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }

    // Runs `scene` for `seconds` at `fps` with `script`; `extra` are more run arguments. Only
    // this run's dumps and log lines are kept.
    void run(const std::string& scene, const std::string& script, double seconds, int fps,
             const std::vector<std::string>& extra = {}) {
        dumps.clear();
        logs.clear();
        runScene(scene, script, seconds, fps, extra);
    }

    // The fields of the dumped KIND component on the object at `path`; null when none.
    static nlohmann::json fields(const nlohmann::json& dump, const std::string& kind, const std::string& path) {
        const auto& components = dump.at("components");
        if (!components.contains(kind)) return nullptr;
        for (const auto& c : components.at(kind)) {
            if (c.at("path") == path) return c.at("fields");
        }
        return nullptr;
    }

    std::string allLogs() const {
        std::string out;
        for (const auto& l : logs) out += l + "\n";
        return out;
    }
};

}  // namespace journeys
