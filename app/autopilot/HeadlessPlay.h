#pragma once
// `sniper play --headless [--levels A-B] [--missions A-B] [--seed N] [--store PATH] [--fps F] [--log]
//                        [--audit-screens] [--challenge] [--aim]`:
// the autopilot (Autopilot.h) plays the game from the first scene, through the menus, into
// the chosen hunt levels (default 0) or missions, with no window, on a fixed frame length of
// 1/F s (default 60) and the wall clock of `sniper run` (2026-01-01T12:00:00 UTC, moving with
// the run's real time). Progress goes to the save (--store, see StorePath.h) as in play.
//
// --challenge plays the levels as the menus' boss hunts (thermal view, organ shots); --aim turns
// the view with the scenario runner's `aim` instead of mouse motion (Autopilot.h).
//
// Standard output: readable lines of what a player sees, each stamped with the game time
// (PlayReport.h), then a summary: each chosen level won, lost or not played, the coins before
// and after, the save's hunt progress, frames simulated. The same arguments and starting save
// give the same standard output; the wall time and the frames per second of the run go to
// standard error. --log echoes the game's diagnostic log to standard error.
//
// --audit-screens checks the screen layout of every frame (engine/ui/ScreenAudit.h) and prints
// each presentation fault once on standard output ("screen audit: SCENE: PATH: WHAT (FIGURES)"),
// and their count after the summary.
// Exit codes: 0 every chosen level won (and, with --audit-screens, no presentation fault); 1 not
// every one (lost, locked in the save, or no mission in the range), or a presentation fault;
// 2 bad arguments (a range like 5-2 or x, both ranges, a bad --store).
namespace app {

// True for `sniper play ... --headless ...`: main hands such a command line to
// runHeadlessPlay; `sniper play` without a desktop front end is headless too.
bool isHeadlessPlay(int argc, char** argv, bool hasDesktop);
int runHeadlessPlay(int argc, char** argv);

}  // namespace app
