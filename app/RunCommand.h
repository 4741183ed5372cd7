#pragma once
// `sniper run SCENE [--seconds S] [--fps F] [--seed N] [--store PATH] [--input SCRIPT]`: runs a
// registered scene headless on a fixed frame length, fed by an input script of timed events,
// then prints the diagnostic log lines it produced.
// S in 0..86400 and F in 1..10000, finite. The save (--store, see StorePath.h) is opened only
// once every argument checked out; the run holds its lock (StoreService.h), so with another
// game on the same save it runs, says so in the log and saves nothing.
// Exit codes: 0 done, 2 bad arguments (a bad --store too) or unknown scene.
#include <CLI/CLI.hpp>

namespace app {

void addRunCommand(CLI::App& cli, int& exitCode);

}  // namespace app
