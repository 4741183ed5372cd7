#pragma once
// `sniper kinds [KIND...] [--json]`: what the program knows by name. Every registered component
// kind (or only the named ones) with its fields (name, type, default) and operations (name,
// number of arguments, whether it is a routine), then every registered static field.
//
// Plain text by default, one block per kind, sorted by name:
//   Beacon
//     field interval: float = 1.0
//     op Blink() routine
// `--json` prints exactly one line:
//   {"kinds":[{"name":K,"fields":[{"name":F,"type":T,"default":D}],
//              "operations":[{"name":O,"arity":N,"routine":B}]}],"statics":[{"name":S,"type":T}]}
// Exit codes: 0, or 2 for an unknown KIND (named on standard error).
#include <CLI/CLI.hpp>

namespace app {

void addKindsCommand(CLI::App& cli, int& exitCode);

}  // namespace app
