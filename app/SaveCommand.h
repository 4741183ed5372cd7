#pragma once
// `sniper save`: inspect and edit a save file.
//
// How main calls it: include "app/SaveCommand.h" and, next to app::addRunCommand,
//   app::addSaveCommand(cli, exitCode);   // `exitCode` must outlive cli.parse()
// The chosen action runs inside cli.parse() and sets exitCode; main returns it. CLI11's
// ParseError (missing or unknown arguments) must give exit code 2, help 0: main's existing
// catch blocks do exactly that.
//
// Usage:
//   sniper save [--store PATH] list              one line per key: `KEY TYPE VALUE`, sorted;
//                                                TYPE is int or text; a text VALUE is printed as
//                                                a JSON string, a KEY too when it holds a space,
//                                                a quote, a backslash or a control character
//   sniper save [--store PATH] get KEY           the value alone (a text as it is)
//   sniper save [--store PATH] set KEY INTEGER   a 32-bit signed integer ("-5" works as it is)
//   sniper save [--store PATH] set-text KEY TEXT (a TEXT starting with "-": put "--" before it)
//   sniper save [--store PATH] export            the store as JSON, as in the save file
//   sniper save [--store PATH] import FILE       replaces the whole store with FILE's, atomically,
//                                                after checking it: a strict, clean save as
//                                                export prints it ("ints" and "texts" both
//                                                there, no other member, no bad entry)
//   sniper save [--store PATH] journal           the hunting journal (HuntJournal.h), one
//                                                `name value` line each; a save without it
//                                                prints an empty one
// --store may also come after the action. Without it: SNIPER_STORE, then the user's data
// folder (see StorePath.h). Keys and texts must be valid UTF-8.
//
// Sharing the save: each action holds the save's lock while it works (SaveLock.h). Edits
// started together wait for each other, so none is lost. While a game runs on the save, the
// actions that write (set, set-text, import) refuse with exit code 1 and change nothing; list,
// get, export and journal show the file as the game last saved it.
//
// Exit codes: 0 done; 1 `get` of an absent key, a save held by a running game, or a save file
// that could not be written; 2 bad arguments (missing, not a whole number, outside the 32-bit
// range, not UTF-8, a --store that is empty or a folder) or a bad import file (the store is
// then unchanged). Messages go to stderr. A damaged save file is reported on stderr and moved
// aside, as the game does.
#include <CLI/CLI.hpp>

namespace app {

void addSaveCommand(CLI::App& cli, int& exitCode);

}  // namespace app
