/*
 * Adds the `run` subcommand and carries it out. The parser fills a RunOptions shared with the
 * callback, which hands it to run(). There the scene name, the input script and the save path are
 * checked in turn; then the store is opened, the script and the scene are loaded, and the engine
 * ticks a fixed number of frames. The log goes to stdout only after the last tick.
 */
#include "app/RunCommand.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/DemoScene.h"
#include "app/EngineKinds.h"
#include "app/StorePath.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/store/StoreService.h"

namespace app {
namespace {

struct RunOptions {
    std::string scene;
    double seconds = 10.0;
    double fps = 60.0;
    std::uint64_t seed = 1;
    std::optional<std::string> store;
    std::string input;
};

void registerScenes(eng::Engine& engine) {
    registerEngineKinds();
    registerDemoScene(engine);
}

// CLI::Range lets NaN through (every comparison with it is false).
const CLI::Validator kFinite(
    [](std::string& text) -> std::string {
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        if (end == text.c_str()) return "";  // not a number at all: the conversion reports it
        // Infinity gets through strtod as well, from "inf" or an overflowing "1e999", and is
        // refused here.
        return std::isfinite(value) ? "" : "Value " + text + " is not a finite number";
    },
    "FINITE");

// Every argument is checked before anything touches the save.
int run(const RunOptions& options) {
    eng::Engine engine(options.seed);
    // At 50 fps a frame is 1/50 = 0.02 s of game time, however long it really takes; the lower
    // bound of 1 on --fps keeps the division defined.
    engine.setFrameClock(std::make_unique<eng::FixedFrameClock>(1.0 / options.fps));
    registerScenes(engine);
    if (!engine.scenes().has(options.scene)) {
        std::cerr << "sniper run: no scene named '" << options.scene << "'; scenes:";
        for (const auto& name : engine.scenes().names()) std::cerr << ' ' << name;
        std::cerr << '\n';
        return 2;
    }
    std::string script;
    if (!options.input.empty()) {
        std::ifstream in(options.input);
        if (!in) {
            std::cerr << "sniper run: cannot read the input script '" << options.input << "'\n";
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        script = text.str();
    }
    std::string problem;
    const std::optional<std::filesystem::path> storePath = resolveStorePath(options.store, problem);
    if (!storePath) {
        std::cerr << "sniper run: " << problem << '\n';
        return 2;
    }
    engine.service<eng::StoreService>().open(*storePath);
    if (!options.input.empty()) engine.service<eng::Input>().loadScript(script, options.input);
    engine.scenes().load(options.scene);
    // Rounded, since the product may fall just short of a whole number: 10 s at 60 fps give 600
    // frames, 0.01 s gives 0.6 and so 1, and 0 s runs none.
    const auto frames = static_cast<long long>(std::llround(options.seconds * options.fps));
    for (long long i = 0; i < frames; ++i) engine.tick();
    for (const auto& line : engine.log().lines()) std::cout << line << '\n';
    return 0;
}

}  // namespace

void addRunCommand(CLI::App& cli, int& exitCode) {
    auto options = std::make_shared<RunOptions>();
    auto* cmd = cli.add_subcommand("run", "Run a scene headless and print its diagnostic log");
    cmd->add_option("scene", options->scene, "Scene name")->required();
    cmd->add_option("--seconds", options->seconds, "Seconds of frames to run")
        ->check(kFinite)
        ->check(CLI::Range(0.0, 86400.0));
    cmd->add_option("--fps", options->fps, "Frames per second (frame length 1/F)")
        ->check(kFinite)
        ->check(CLI::Range(1.0, 10000.0));
    cmd->add_option("--seed", options->seed, "Seed of the random source");
    cmd->add_option("--store", options->store, "Save store file");
    cmd->add_option("--input", options->input, "Input script: timed events, one per line");
    // Capturing the pointer by value keeps the options alive after this function returns; exitCode
    // is held by reference and must outlive the parse.
    cmd->callback([options, &exitCode] { exitCode = run(*options); });
}

}  // namespace app
