#pragma once
// What `sniper run`, `sniper play` and the autopilot (`sniper play --headless`) set up before
// their first frame, written once. In order:
//   1. (constructor) the engine seeded with `seed`, the game's input map, the frame clock, every
//      kind the program knows and the scenes of the content manifest;
//   2. (check) the scene asked for, the scenario script and the save's path: nothing touches
//      the save yet, and a fault is reported on standard error ("PROGRAM: ...", exit 2);
//   3. (start) the scenario runner, the wall clock (scripted from `wallClock`, or the real one),
//      the save opened, the quality level the player last picked on the settings screen, then
//      the script's warnings ("warning: ..." in the log) and the script itself.
// What each command adds (its output, the screen audit, the window, the bot) comes between
// these steps or after them; the scene is loaded by the command.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/input/InputScript.h"
#include "engine/script/ScenarioRunner.h"

namespace app {

struct SessionSetup {
    std::string program;  // "sniper run": the first word of every fault line
    std::uint64_t seed = 1;
    std::unique_ptr<eng::FrameClock> frames;  // the frame length source
    std::optional<std::string> store;         // --store
    std::optional<std::string> script;        // --input ("" for none); nothing: no script at all
    std::string runnerName;                   // the runner's source name; default: the script's path
    std::optional<std::time_t> wallClock;     // a scripted wall clock from here; nothing: the real one
    // Where state dumps go (nothing: nowhere).
    std::function<void(eng::Engine& engine, const nlohmann::ordered_json& state)> dump;
};

class ProgramSession {
public:
    explicit ProgramSession(SessionSetup setup);

    // Step 2. `scene` ("" for none asked) becomes the name of a registered scene. False when
    // something was reported (the caller exits with 2).
    bool check(const std::optional<std::string>& scene = std::nullopt);
    // Step 3.
    void start();

    eng::Engine& engine() { return engine_; }
    eng::ScenarioRunner& runner() { return *runner_; }
    // The scene `check` resolved.
    const std::string& scene() const { return scene_; }

private:
    SessionSetup setup_;
    eng::Engine engine_;
    std::string scene_;
    std::optional<eng::InputScript> script_;
    std::filesystem::path storePath_;
    std::unique_ptr<eng::ScenarioRunner> runner_;
};

}  // namespace app
