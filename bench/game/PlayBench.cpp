// The autopilot playing hunt levels 0 to 59 from the first scene, through the menus and level
// after level, on a fresh save: frames simulated, wall time and frames per second of the real
// `sniper play --headless` (started as a child process, so what is measured is the command a
// player runs). Goal: all 60 levels won in under 30 s of wall time.
//   bench_game --benchmark_counters_tabular=true
//   bench_game --benchmark_filter=Levels0To4   (a short run of the same)
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct PlayRun {
    int exitCode = -1;
    long long frames = 0;
    int won = 0;
};

// Reads "summary: levels A-B: W won, ..." and "  frames N (...)" from the program's lines.
void readSummary(const std::string& line, PlayRun& run) {
    if (line.rfind("summary: levels ", 0) == 0) {
        const auto colon = line.find(": ", 16);
        if (colon != std::string::npos) run.won = std::atoi(line.c_str() + colon + 2);
    } else if (line.rfind("  frames ", 0) == 0) {
        run.frames = std::atoll(line.c_str() + 9);
    }
}

PlayRun playHeadless(const std::string& levels) {
    const std::filesystem::path save =
        std::filesystem::temp_directory_path() / ("sniper-play-bench-" + std::to_string(::getpid()) + ".json");
    std::error_code ignored;
    std::filesystem::remove(save, ignored);
    const std::string command = std::string("'") + SNIPER_EXE + "' play --headless --levels " + levels + " --store '" +
                                save.string() + "' 2>/dev/null";
    PlayRun run;
    FILE* out = ::popen(command.c_str(), "r");
    if (!out) return run;
    std::array<char, 4096> buffer{};
    std::string line;
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), out)) {
        line += buffer.data();
        if (line.empty() || line.back() != '\n') continue;
        readSummary(line, run);
        line.clear();
    }
    const int status = ::pclose(out);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    for (const char* end : {"", ".lock", ".lock-queue"}) std::filesystem::remove(save.string() + end, ignored);
    return run;
}

void playLevels(benchmark::State& state, const std::string& levels, int count) {
    PlayRun run;
    for (auto _ : state) run = playHeadless(levels);
    if (run.exitCode != 0 || run.won != count) {
        state.SkipWithError(
            ("not every level won: exit " + std::to_string(run.exitCode) + ", " + std::to_string(run.won) + " won")
                .c_str());
        return;
    }
    state.counters["frames"] = static_cast<double>(run.frames);
    state.counters["levels_won"] = run.won;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(run.frames), benchmark::Counter::kIsRate);
}

void BM_AutopilotLevels0To59(benchmark::State& state) { playLevels(state, "0-59", 60); }
void BM_AutopilotLevels0To4(benchmark::State& state) { playLevels(state, "0-4", 5); }

BENCHMARK(BM_AutopilotLevels0To59)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_AutopilotLevels0To4)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
