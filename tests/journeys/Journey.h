#pragma once
// One run of the real program on the game's content, as a player would make it: a scene, a
// scenario script, a save kept between runs; its log lines and state dumps.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/app/SniperProgram.h"

namespace journeys {

class Journey : public testing_support::SniperProgram {
protected:
    std::vector<nlohmann::json> dumps;
    std::vector<std::string> logs;
    testing_support::Result result;

    // Writes an integer into the save before a run, as the player's earlier runs leave it.
    void saveInt(const std::string& key, int value) {
        const auto r = sniper({"save", "--store", store.string(), "set", key, std::to_string(value)});
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }

    // Runs `scene` for `seconds` at `fps` with `script`; `extra` are more run arguments.
    void run(const std::string& scene, const std::string& script, double seconds, int fps,
             std::vector<std::string> extra = {}) {
        dumps.clear();
        logs.clear();
        const auto file = dir / "journey.txt";
        testing_support::writeFile(file, script);
        std::vector<std::string> args{
            "run",         scene,   "--store",           store.string(), "--input",
            file.string(), "--fps", std::to_string(fps), "--seconds",    std::to_string(seconds),
            "--jsonl"};
        args.insert(args.end(), extra.begin(), extra.end());
        result = sniper(args);
        std::istringstream lines(result.out);
        for (std::string line; std::getline(lines, line);) {
            auto j = nlohmann::json::parse(line);
            if (j.contains("dump")) dumps.push_back(j.at("dump"));
            if (j.contains("log")) logs.push_back(j.at("log").get<std::string>());
        }
    }

    // A member of the dumped object at `path`; null when the object is not in the scene.
    static nlohmann::json object(const nlohmann::json& dump, const std::string& path, const std::string& member) {
        for (const auto& o : dump.at("objects")) {
            if (o.at("path") == path) return o.value(member, nlohmann::json());
        }
        return nullptr;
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

    static int storeInt(const nlohmann::json& dump, const std::string& key) {
        const auto& ints = dump.at("store").at("ints");
        return ints.contains(key) ? ints.at(key).get<int>() : 0;
    }

    std::string allLogs() const {
        std::string out;
        for (const auto& l : logs) out += l + "\n";
        return out;
    }
};

}  // namespace journeys
