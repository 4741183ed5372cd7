/*
 * Plays a chosen range of hunt levels or missions from the command line with no window and turns
 * the result into an exit code. The command line is parsed into options and checked first, so a
 * bad range or a clash of options ends before any session is created. After that one session
 * supplies the engine and runner, and a loop ticks the engine and lets the report, the bot and the
 * runner look at each finished frame until the bot says it is done. The outcomes the bot collected
 * then feed both the printed summary and the code: 0 for a full success, 1 for a run that fell
 * short, 2 for one that could not start.
 */
#include "app/autopilot/HeadlessPlay.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/ContentPath.h"
#include "app/ProgramSession.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/LevelRange.h"
#include "app/autopilot/PlayReport.h"
#include "app/autopilot/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneContent.h"
#include "engine/input/Input.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptedWallClock.h"
#include "engine/store/Prefs.h"
#include "engine/store/StoreService.h"
#include "engine/ui/ScreenAudit.h"
#include "game/controls/DefaultInputMap.h"
#include "game/hunt/level/HuntLevelRules.h"
#include "game/services/MDownload.h"
#include "game/state/StoreKeys.h"

namespace app {
namespace {

constexpr const char* kProgram = "sniper play --headless";
// A mission range is checked against a generous bound here, then against the missions the
// island's content holds (a range past them ends before any play, exit 2).
constexpr int kMissionButtons = 1000;

// The number of missions of the island's mission controller (the island file and its
// includes); nothing when the content cannot say.
std::optional<int> islandMissionCount(const std::string& file, int depth = 0) {
    // Depth starts at 0 and grows by one per include, so files are read down to depth 4; this also
    // ends the recursion when files include each other. A file that cannot be read or is not an
    // object counts as having no answer.
    nlohmann::json document;
    if (depth > 4 || !eng::readContentFile(file, document).empty()) return std::nullopt;
    std::optional<int> found;
    if (!document.is_object()) return std::nullopt;
    // The lambda takes itself as its first argument because it cannot name itself while being
    // defined; that is how it descends into children at any nesting.
    const auto walk = [&found](const auto& self, const nlohmann::json& object) -> void {
        if (!object.is_object()) return;
        for (const auto& component : object.value("components", nlohmann::json::array())) {
            if (!component.is_object()) continue;
            // The contains checks must come before the indexing: the component is const, and
            // operator[] on a const JSON object requires the key to exist.
            if (component.value("kind", "") == "MGameController" && component.contains("fields") &&
                component["fields"].contains("missions") && component["fields"]["missions"].is_array()) {
                // The walk does not stop here, so if a file held several such controllers the last
                // one visited would decide.
                found = static_cast<int>(component["fields"]["missions"].size());
            }
        }
        for (const auto& child : object.value("children", nlohmann::json::array())) self(self, child);
    };
    for (const auto& object : document.value("objects", nlohmann::json::array())) walk(walk, object);
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    // Includes are searched only when the file's own objects gave no count, and the first include
    // with one ends the search. Paths are resolved against the folder of the file that names them,
    // not the working directory.
    for (const auto& include : document.value("include", nlohmann::json::array())) {
        if (found) break;
        if (include.is_string()) found = islandMissionCount((folder / include.get<std::string>()).string(), depth + 1);
    }
    return found;
}

// The parser writes straight into these fields, so the initial values are the defaults for options
// not given. Empty level and mission strings both mean "not given".
struct HeadlessOptions {
    std::string levels;
    std::string missions;
    std::uint64_t seed = 1;
    std::optional<std::string> store;
    double fps = 60.0;
    bool log = false;
    bool auditScreens = false;
    PlayStyle style;
};

// What the run ends with: a line per chosen level, the coins and the progress, the frames.
void printSummary(const Autopilot& bot, PlayReport& report, int coinsBefore, long long frames, double fps,
                  const eng::Engine& engine) {
    const LevelRange& range = bot.levels();
    int won = 0;
    for (const auto& o : bot.outcomes()) won += o.won;
    const int played = static_cast<int>(bot.outcomes().size());
    const char* word = bot.mode() == PlayMode::Missions ? "mission" : "level";
    std::cout << "summary: " << word << "s " << range.text() << ": " << won << " won, " << played - won << " lost, "
              << range.size() - played << " not played\n";
    for (const auto& o : bot.outcomes()) {
        char at[32];
        std::snprintf(at, sizeof at, "%.2f", o.gameTime);
        std::cout << "  " << word << ' ' << o.level << ": " << (o.won ? "won" : "lost") << " at " << at << " s, kills "
                  << o.kills << ", " << o.shots << " shots\n";
    }
    // Relies on outcomes being recorded in order from the first level without gaps: for levels 3-6
    // with two outcomes, it starts at 5 and lists 5 and 6 as not played.
    for (int n = range.first + played; n <= range.last; ++n) std::cout << "  " << word << ' ' << n << ": not played\n";
    if (!bot.stopReason().empty()) std::cout << "  stopped: " << bot.stopReason() << '\n';
    std::cout << "  coins " << coinsBefore << " -> " << eng::Prefs::getInt(StoreKeys::Coins) << ", hunt progress \""
              << StoreKeys::Unlocked << "\" " << eng::Prefs::getInt(StoreKeys::Unlocked) << ", missions \""
              << StoreKeys::UnlockedMissions << "\" " << eng::Prefs::getInt(StoreKeys::UnlockedMissions) << '\n';
    char time[96];
    std::snprintf(time, sizeof time, "%.2f s of real time at %g fps, %.2f s of game time", engine.time().unscaledTime(),
                  fps, engine.time().time());
    std::cout << "  frames " << frames << " (" << time << ")\n";
    (void)report;
}

int play(const HeadlessOptions& options, const LevelRange& levels, PlayMode mode) {
    // Each tick advances the clock by the same step, 1/60 s at the default 60 fps, however long
    // the frame takes to compute.
    ProgramSession session({
        .program = kProgram,
        .seed = options.seed,
        .frames = std::make_unique<eng::FixedFrameClock>(1.0 / options.fps),
        .store = options.store,
        .script = std::nullopt,  // the bot plays; no script
        .runnerName = "autopilot",
        .wallClock = eng::ScriptedWallClock::kDefaultStart,
        .dump = nullptr,
    });
    if (!session.check()) return 2;
    eng::Engine& engine = session.engine();
    // Set before the session starts, so messages logged during the start are echoed too.
    if (options.log) engine.log().echoTo(&std::cerr);
    session.start();
    eng::ScenarioRunner& runner = session.runner();
    // Read before the first scene loads, so play cannot have changed it yet; the summary prints it
    // beside the balance at the end.
    const int coinsBefore = eng::Prefs::getInt(StoreKeys::Coins);

    // The bot keeps references to the engine, runner, screen and report, so all of them must be
    // declared before it and outlive it.
    Screen screen(engine);
    PlayReport report(engine, screen, std::cout);
    Autopilot bot(engine, runner, screen, report, levels, mode, options.style);
    // Presentation faults, one line each on standard output as they first show.
    const eng::ScreenAudit* audit =
        options.auditScreens
            ? &eng::installScreenAudit(engine, [](const std::string& line) { std::cout << line << '\n'; })
            : nullptr;
    engine.scenes().load(0);
    const auto started = std::chrono::steady_clock::now();
    long long frames = 0;
    long long slowFrames = 0;  // frames played at a time scale below 1 (the bullet's slow motion)
    // The loop has no frame limit of its own; only the bot ends it. The order inside matters: the
    // report and the bot look at the frame just ticked, and the bot must act before the runner's
    // own afterFrame.
    while (!bot.finished()) {
        engine.tick();
        ++frames;
        slowFrames += engine.time().timeScale() < 1.0f;
        report.watch();
        bot.afterFrame();
        runner.afterFrame();
    }
    // The frame in which the last outcome showed has written the save at its end already.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    printSummary(bot, report, coinsBefore, frames, options.fps, engine);
    // Wall time differs from run to run and goes to standard error, while the summary uses the
    // engine's clocks. The lower bound keeps the division valid if the measured time is zero.
    std::cerr << kProgram << ": " << frames << " frames in " << wall << " s of wall time, "
              << static_cast<double>(frames) / std::max(wall, 1e-9) << " frames per second, " << slowFrames
              << " frames in slow motion\n";
    engine.log().echoTo(nullptr);
    int won = 0;
    for (const auto& o : bot.outcomes()) won += o.won;
    if (audit) std::cout << "  screen audit: " << audit->faultCount() << " presentation faults\n";
    const bool clean = !audit || audit->faultCount() == 0;
    // The whole conjunction picks the code: two wins out of three chosen levels give 1, and so
    // does a full set of wins with one runner failure or one audit fault.
    return won == levels.size() && runner.failures() == 0 && clean ? 0 : 1;
}

}  // namespace

// Without a desktop every "play" command is taken as headless, flag or not. With one, the exact
// word --headless must appear somewhere after "play".
bool isHeadlessPlay(int argc, char** argv, bool hasDesktop) {
    if (argc < 2 || std::strcmp(argv[1], "play") != 0) return false;
    if (!hasDesktop) return true;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) return true;
    }
    return false;
}

int runHeadlessPlay(int argc, char** argv) {
    CLI::App cli{"sniper play --headless: the autopilot plays the chosen hunt levels or missions, no window",
                 "sniper play"};
    HeadlessOptions options;
    bool headless = true;
    // The flag has to be known to the parser, or the word that isHeadlessPlay looks for would be
    // rejected as an unknown option.
    cli.add_flag("--headless", headless, "Play with the autopilot, without a window");
    cli.add_option("--levels", options.levels, "Hunt levels A-B (or A), 0..59; default 0");
    cli.add_option("--missions", options.missions, "Missions A-B (or A), counted from 0");
    cli.add_option("--seed", options.seed, "Seed of the random source");
    cli.add_option("--store", options.store, "Save store file");
    // The bounds keep the frame length between 0.001 s and 0.1 s and rule out a division by zero.
    cli.add_option("--fps", options.fps, "Frames per second of the fixed frame length")
        ->check(CLI::Range(10.0, 1000.0));
    cli.add_flag("--log", options.log, "Echo the game's diagnostic log to standard error");
    cli.add_flag("--audit-screens", options.auditScreens,
                 "Report each presentation fault of the screen layout once; exit 1 when any");
    cli.add_flag("--challenge", options.style.challenge,
                 "Play the levels as the boss hunts: thermal view on, the organ of the level's block");
    bool aimAction = false;
    cli.add_flag("--aim", aimAction,
                 "Turn with the scenario runner's aim action and tap through it (the tester's hands), "
                 "instead of mouse motion, keys and taps");
    // Unlike the others, this value goes directly into a static of MDownload and not through the
    // options passed to play.
    cli.add_option("--version-url", MDownload::addressGiven,
                   "Address of the remote version document (the content's own when not given)");
    try {
        // The parser skips its first argument as the program name; shifting by one puts "play" in
        // that place, so only the options after it are parsed.
        cli.parse(argc - 1, argv + 1);
    } catch (const CLI::CallForHelp& e) {
        // Help is caught first because its exception type derives from ParseError; in the other
        // order a request for help would end with 2.
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        // Called for the message it prints; the library's own error code is dropped in favour of
        // 2, the code for every refusal here.
        cli.exit(e);
        return 2;
    }
    options.style.handsOnly = !aimAction;
    if (!options.levels.empty() && !options.missions.empty()) {
        std::cerr << kProgram << ": choose --levels or --missions, not both\n";
        return 2;
    }
    const bool missions = !options.missions.empty();
    if (missions && options.style.challenge) {
        std::cerr << kProgram << ": --challenge plays hunt levels, not missions\n";
        return 2;
    }
    std::string problem;
    const std::optional<LevelRange> range =
        missions ? parseLevelRange("--missions", options.missions, kMissionButtons, problem)
                 : parseLevelRange("--levels", options.levels.empty() ? "0" : options.levels,
                                   HuntLevelRules::kLevelCount, problem);
    if (!range) {
        std::cerr << kProgram << ": " << problem << '\n';
        return 2;
    }
    // The island content is read only for missions. Numbers start at 0, so with 20 missions a
    // range ending at 19 passes and one ending at 20 is refused. When the content gives no count,
    // the range goes through unchecked.
    if (const auto count = missions ? islandMissionCount(contentPath("scenes/island.json")) : std::nullopt;
        count && range->last >= *count) {
        std::cerr << kProgram << ": --missions " << options.missions << ": the island has " << *count << " missions (0-"
                  << *count - 1 << ")\n";
        return 2;
    }
    return play(options, *range, missions ? PlayMode::Missions : PlayMode::Hunts);
}

}  // namespace app
