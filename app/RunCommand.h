#pragma once
// `sniper run SCENE [--seconds S] [--fps F] [--seed N] [--store PATH] [--input SCRIPT]`: runs a
// registered scene headless on a fixed frame length, fed by an input script of timed events,
// then prints the diagnostic log lines it produced.
// Exit codes: 0 done, 2 bad arguments or unknown scene.
#include <CLI/CLI.hpp>

namespace app {

void addRunCommand(CLI::App& cli, int& exitCode);

}  // namespace app
