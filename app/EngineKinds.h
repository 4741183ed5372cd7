#pragma once
// Registers every component kind of the engine's platform layers, so scene content can name
// them. Call once at start-up, before any content loads.
namespace app {

void registerEngineKinds();

}  // namespace app
