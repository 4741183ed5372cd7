#pragma once
// A small scene built in code, for trying the headless runner before real content exists.
namespace eng {
class Engine;
}

namespace app {

// The demo's component kinds (Beacon, Spinner, Trigger).
void registerDemoKinds();
// Registers the scene "demo" (its kinds must be registered: registerDemoKinds).
void registerDemoScene(eng::Engine& engine);

}  // namespace app
