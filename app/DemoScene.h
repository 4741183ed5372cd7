#pragma once
// A small scene built in code, for trying the headless runner before real content exists.
namespace eng {
class Engine;
}

namespace app {

// Registers the scene "demo" (and its component kinds).
void registerDemoScene(eng::Engine& engine);

}  // namespace app
