#pragma once
// `sniper run SCENE [--seconds S] [--fps F] [--seed N] [--store PATH] [--input SCRIPT]
//                   [--wallclock YYYY-MM-DDTHH:MM:SS] [--dump] [--jsonl] [--audit-screens]`:
// runs a scene headless on a fixed frame length, fed by a scenario script of timed input
// events and actions (engine/input/InputScript.h, played by engine/script/ScenarioRunner.h),
// writing the diagnostic log lines and state dumps (engine/script/StateDump.h) to standard
// output as they happen (see RunOutput.h).
//
// SCENE: a registered scene's name, its build index, or the path of a scene content file
// ("...json", run as a scene named after the file). S in 0..86400 and F in 1..10000, finite.
// The wall clock (what the daily calendar reads) starts at --wallclock, UTC (default
// 2026-01-01T12:00:00), and advances with the run's real time and the script's jumps. --dump
// adds one dump after the last frame. The same scene, script, seed, frame rate, wall-clock
// start and starting save give byte-identical output.
// The save (--store, see StorePath.h) is opened only once every argument and the script
// checked out; the run holds its lock (StoreService.h), so with another game on the same save
// it runs, says so in the log and saves nothing.
// --audit-screens checks the screen layout of every frame (engine/ui/ScreenAudit.h) and logs
// each presentation fault once, as "screen audit: SCENE: PATH: WHAT (FIGURES)".
// Exit codes: 0 done; 1 done, but a script action found nothing to act on (each one is an
// error line in the log naming the script's line), or a presentation fault with
// --audit-screens; 2 bad arguments (a bad --store too), an
// unknown scene, or a script that cannot be read or has bad lines (named on standard error,
// before any frame runs).
#include <CLI/CLI.hpp>

namespace app {

void addRunCommand(CLI::App& cli, int& exitCode);

}  // namespace app
