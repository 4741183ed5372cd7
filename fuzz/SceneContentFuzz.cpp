// Scene content through the component registry, with every kind of the game registered: any
// bytes are refused or built into a scene, which then runs a few frames without a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/EngineKinds.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneContent.h"
#include "engine/core/Statics.h"
#include "game/GameKinds.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    app::registerEngineKinds();
    game::registerGameKinds();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    nlohmann::json document;
    if (!eng::parseContentText(text, document).empty()) return 0;
    eng::Engine engine(1);
    engine.log().setCapacity(64);
    eng::loadSceneContent(engine, document, "fuzz.json", "/nonexistent-fuzz-root");
    for (int i = 0; i < 3; ++i) engine.tick(1.0 / 30.0);
    eng::StaticsTable::global().resetAll();
    return 0;
}
