#pragma once
// `sniper check-content`: loads every scene of the manifest and reports what content leaves
// wrong, one problem per line, exit 0 when clean and 1 otherwise.
#include <CLI/CLI.hpp>

namespace app {

void addCheckContentCommand(CLI::App& cli, int& exitCode);

}  // namespace app
