#pragma once
// Registers everything the program knows by name: the engine's component kinds, the game's
// kinds and static fields, and the demo's kinds. Call once at start-up, before any content
// loads; `sniper run` and `sniper kinds` both do.
namespace app {

void registerProgramKinds();

}  // namespace app
