/*
 * Runs one scene without a window, at a fixed frame length, and reports through the exit code. The
 * parser fills RunOptions and its validators refuse bad values; run then builds a ProgramSession,
 * checks it, starts it, loads the scene and passes control to runFrames. Log lines and state dumps
 * both go through one RunOutput, which is flushed after each frame. The order in run matters:
 * output is connected between check and start, and the scene is loaded last.
 */
#include "app/RunCommand.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/ProgramSession.h"
#include "app/RunOutput.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptedWallClock.h"
#include "engine/store/StoreService.h"
#include "engine/ui/ScreenAudit.h"
#include "game/controls/DefaultInputMap.h"
#include "game/menus/screens/MenuPanels.h"
#include "game/services/MDownload.h"

namespace app {
namespace {

struct RunOptions {
    std::string scene;
    double seconds = 10.0;
    double fps = 60.0;
    std::uint64_t seed = 1;
    std::optional<std::string> store;
    // Reaches the session as a present path even when empty, so a run without --input loads an
    // empty script.
    std::string input;
    std::string wallclock;
    bool dump = false;
    bool jsonLines = false;
    bool auditScreens = false;
};

// CLI::Range lets NaN through (every comparison with it is false).
const CLI::Validator kFinite(
    [](std::string& text) -> std::string {
        char* end = nullptr;
        // strtod needs only a number at the start of the text: "nan" and "1e999", which overflows
        // to infinity, are refused here, while "abc" passes on to the conversion.
        const double value = std::strtod(text.c_str(), &end);
        if (end == text.c_str()) return "";  // not a number at all: the conversion reports it
        return std::isfinite(value) ? "" : "Value " + text + " is not a finite number";
    },
    "FINITE");

// Only tests the text; run parses it a second time to get the value.
const CLI::Validator kDate(
    [](std::string& text) -> std::string {
        return eng::ScriptedWallClock::parseDate(text) ? "" : "expected a date YYYY-MM-DDTHH:MM:SS, got " + text;
    },
    "DATE");

// Plays the frames and returns 1 if a script action failed, else 0. The first flush writes what
// setup and loading left, before any frame moves the time on.
int runFrames(eng::Engine& engine, eng::ScenarioRunner& runner, RunOutput& output, const RunOptions& options) {
    output.flush(engine.time().unscaledTime());
    // Rounds to the nearest whole frame, halves upward: 10 s at 60 fps is 600 frames, 0.5 s at 1
    // fps is 1, and 0.4 s at 1 fps is none. The largest allowed run, 86400 s at 10000 fps, is
    // 864000000 frames.
    const auto frames = static_cast<long long>(std::llround(options.seconds * options.fps));
    for (long long i = 0; i < frames; ++i) {
        engine.tick();
        // The runner acts after the tick and before the flush, so what it logs is written with
        // this frame's time.
        runner.afterFrame();
        output.flush(engine.time().unscaledTime());
    }
    if (options.dump) runner.dump();
    output.flush(engine.time().unscaledTime());
    return runner.failures() > 0 ? 1 : 0;
}

// Every argument and the script are checked before anything touches the save.
int run(const RunOptions& options) {
    // Declared before the session, so it is destroyed after it; the session's dump callback holds
    // a reference to it.
    RunOutput output(std::cout, options.jsonLines);
    // The division needs an fps above zero, which the option's range ensures. The parsed date is
    // dereferenced without a test because kDate has already refused text that does not parse.
    ProgramSession session({
        .program = "sniper run",
        .seed = options.seed,
        .frames = std::make_unique<eng::FixedFrameClock>(1.0 / options.fps),
        .store = options.store,
        .script = options.input,
        .runnerName = {},
        .wallClock = options.wallclock.empty() ? eng::ScriptedWallClock::kDefaultStart
                                               : *eng::ScriptedWallClock::parseDate(options.wallclock),
        .dump = [&output](eng::Engine& engine,
                          const nlohmann::ordered_json& state) { output.dump(engine.time().unscaledTime(), state); },
    });
    if (!session.check(options.scene)) return 2;
    eng::Engine& engine = session.engine();
    // Comes before start so that the script's warnings, which start writes to the log, are
    // collected too.
    output.collect(engine.log());
    session.start();
    eng::ScenarioRunner& runner = session.runner();
    const std::string& scene = session.scene();
    // The screen audit's lines go to the log, in order with the rest; a fault makes the exit 1.
    const eng::ScreenAudit* audit =
        options.auditScreens
            ? &eng::installScreenAudit(engine, [&](const std::string& line) { engine.log().write(line); })
            : nullptr;
    engine.scenes().load(scene);
    int code = runFrames(engine, runner, output, options);
    // code is 0 or 1 here, so a presentation fault raises 0 to 1 and leaves 1 as it is.
    if (audit && audit->faultCount() > 0) code = std::max(code, 1);
    engine.log().echoTo(nullptr);
    return code;
}

}  // namespace

void addRunCommand(CLI::App& cli, int& exitCode) {
    // The callback shares ownership, since the parser fills these fields and calls run only after
    // this function has returned.
    auto options = std::make_shared<RunOptions>();
    auto* cmd = cli.add_subcommand("run", "Run a scene headless and print its diagnostic log and state dumps");
    cmd->add_option("scene", options->scene, "Scene name, build index or scene file (.json)")->required();
    cmd->add_option("--seconds", options->seconds, "Seconds of frames to run")
        ->check(kFinite)
        ->check(CLI::Range(0.0, 86400.0));
    cmd->add_option("--fps", options->fps, "Frames per second (frame length 1/F)")
        ->check(kFinite)
        ->check(CLI::Range(1.0, 10000.0));
    cmd->add_option("--seed", options->seed, "Seed of the random source");
    // The field is optional, so the session can tell an option that was not given from an empty
    // path.
    cmd->add_option("--store", options->store, "Save store file");
    cmd->add_option("--input", options->input, "Scenario script: timed input events and actions, one per line");
    cmd->add_option("--wallclock", options->wallclock, "Wall clock at the start, UTC (YYYY-MM-DDTHH:MM:SS)")
        ->check(kDate);
    cmd->add_flag("--dump", options->dump, "One more state dump after the last frame");
    cmd->add_flag("--jsonl", options->jsonLines, "Every output line one JSON object");
    cmd->add_flag("--audit-screens", options->auditScreens,
                  "Report each presentation fault of the screen layout once; exit 1 when any");
    // This flag and --version-url write straight to static fields instead of RunOptions, so run
    // does not pass them on.
    cmd->add_flag("--developer", DeveloperOnly::shown, "Show the developer buttons (ads, test scene) in the menus");
    cmd->add_option("--version-url", MDownload::addressGiven,
                    "Address of the remote version document (the content's own when not given)");
    cmd->callback([options, &exitCode] { exitCode = run(*options); });
}

}  // namespace app
