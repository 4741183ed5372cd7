#pragma once
// Plays the real island ("DinoIsland" of the game's content) through `sniper run` with a
// scenario script and keeps its log lines and state dumps.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/app/SniperProgram.h"

namespace content_tests {

class IslandRun : public testing_support::SniperProgram {
protected:
    std::vector<nlohmann::json> dumps;
    std::vector<std::string> logs;
    testing_support::Result result;

    // Runs the island for `seconds` at `fps` frames per second with `script`.
    void play(const std::string& script, double seconds, int fps = 60) { runScene("DinoIsland", script, seconds, fps); }

    // Runs `scene` the same way, `extra` being more run arguments; the run's dumps and log
    // lines are added to those of earlier runs.
    void runScene(const std::string& scene, const std::string& script, double seconds, int fps,
                  const std::vector<std::string>& extra = {}) {
        const auto file = dir / "island.txt";
        std::ofstream(file) << script;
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

    // A member of the dumped object at `path` ("text", "inHierarchy", ...); null when the
    // object is not in the scene.
    static nlohmann::json object(const nlohmann::json& dump, const std::string& path, const std::string& member) {
        for (const auto& o : dump.at("objects")) {
            if (o.at("path") == path) return o.value(member, nlohmann::json());
        }
        return nullptr;
    }

    static int storeInt(const nlohmann::json& dump, const std::string& key) {
        const auto& ints = dump.at("store").at("ints");
        return ints.contains(key) ? ints.at(key).get<int>() : 0;
    }

    int countLog(const std::string& text) const {
        int n = 0;
        for (const auto& l : logs) n += l == text;
        return n;
    }
};

// Script lines that turn the view to `path` and press and release the fire button at `at`.
inline std::string shootAt(double at, const std::string& path) {
    std::ostringstream s;
    s << at << " aim " << path << "\n" << at + 0.1 << " button down Fire1\n" << at + 0.2 << " button up Fire1\n";
    return s.str();
}

}  // namespace content_tests
