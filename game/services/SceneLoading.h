#pragma once
// Scene changes asked for by this folder go through the run's scene loader (its loading
// screen shows), or straight through the engine in a build without one.
#include <string_view>

namespace eng {
class Engine;
}

struct SceneLoading {
    static void load(eng::Engine& engine, std::string_view scene);
};
