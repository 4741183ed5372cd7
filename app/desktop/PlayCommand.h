#pragma once
// `sniper play [SCENE] [--seed N] [--store PATH] [--input SCRIPT] [--fullscreen]
//              [--draw-distance M] [--text-scale S] [--sensitivity F] [--invert-look] [--screenshot SECONDS PATH] [--bench SECONDS]
//              [--audit-screens]`:
// plays a scene in a window: the same kinds, scene manifest, save store and input map as
// `sniper run`, on the machine's real clock, drawn every frame (see the other files here).
// SCENE as for `sniper run` (default: build index 0). The draw distance follows the graphics
// quality level (engine/services/Platform.h): --draw-distance at the top level, 40% of it
// at the lowest; the level the player last picked on the settings screen is restored at start.
// Mouse sensitivity, inverted look and text size are the player's saved options
// (game/menus/settings/PlayerOptions.h), followed frame by frame; --sensitivity,
// --text-scale and --invert-look override them. The game's quit request ends the program.
//
// --screenshot: runs SECONDS of frames of 1/60 s (the scenario script of --input playing
//   as in `sniper run`), draws the last one, writes it to PATH as a PNG and exits; the window
//   stays hidden. The same arguments give the same picture on the same renderer.
// --screen-list PATH (with --screenshot): also writes the screen layout's list of that frame as
//   JSON (engine/ui/ScreenListing.h): what the picture shows, where, and whether it reads.
// --bench: plays SECONDS of real time without waiting for the display and prints frames per
//   second and the split of a frame (game update, draw submission, GPU finish).
// --audit-screens: checks every frame's screen layout (engine/ui/ScreenAudit.h) and logs each
//   presentation fault once; exit 1 when any showed.
// Exit codes: 0 done; 1 a presentation fault with --audit-screens; 2 bad arguments, an unknown scene or a bad script (as `sniper run`);
// 3 no window or no OpenGL 3.3 core context could be opened (the reason on standard error).
#include <CLI/CLI.hpp>

namespace app {

void addPlayCommand(CLI::App& cli, int& exitCode);

}  // namespace app
