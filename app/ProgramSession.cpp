/*
 * Builds a session in three steps that hand their results on through members: the constructor
 * prepares the engine, check fills scene_, script_ and storePath_, and start uses the last two.
 * Calling start without a successful check would open an unresolved store path.
 */
#include "app/ProgramSession.h"

#include <iostream>

#include "app/ProgramKinds.h"
#include "app/ProgramScenes.h"
#include "app/StorePath.h"
#include "engine/input/Input.h"
#include "engine/script/ScriptedWallClock.h"
#include "engine/services/Platform.h"
#include "engine/store/StoreService.h"
#include "game/controls/DefaultInputMap.h"
#include "game/menus/settings/PlayerOptions.h"

namespace app {

// setup_ is declared before engine_, so it is already filled when the seed is read from it; the
// parameter has been moved from by then.
ProgramSession::ProgramSession(SessionSetup setup) : setup_(std::move(setup)), engine_(setup_.seed) {
    engine_.service<eng::Input>().setMap(game::defaultInputMap());
    engine_.setFrameClock(std::move(setup_.frames));
    registerProgramKinds();
    registerProgramScenes(engine_, setup_.program);
}

bool ProgramSession::check(const std::optional<std::string>& scene) {
    if (scene) {
        scene_ = resolveScene(engine_, *scene, setup_.program);
        if (scene_.empty()) return false;
    }
    // No script at all leaves script_ empty, while a path of "" gives an empty script that start
    // still loads.
    if (setup_.script) {
        script_ = loadScript(*setup_.script, setup_.program);
        if (!script_) return false;
    }
    std::string problem;
    const std::optional<std::filesystem::path> path = resolveStorePath(setup_.store, problem);
    if (!path) {
        std::cerr << setup_.program << ": " << problem << '\n';
        return false;
    }
    storePath_ = *path;
    return true;
}

void ProgramSession::start() {
    const std::string name = !setup_.runnerName.empty() ? setup_.runnerName : setup_.script.value_or("");
    eng::ScenarioRunner::DumpSink sink;
    // The sink captures this, so the session must stay in place while the runner lives.
    if (setup_.dump) sink = [this](const nlohmann::ordered_json& state) { setup_.dump(engine_, state); };
    runner_ = std::make_unique<eng::ScenarioRunner>(engine_, name, std::move(sink));
    if (setup_.wallClock) {
        auto clock = std::make_unique<eng::ScriptedWallClock>(engine_.time(), *setup_.wallClock);
        // The runner gets the plain pointer first, since the move on the next line empties clock
        // and gives the engine ownership.
        runner_->setWallClock(clock.get());
        engine_.setWallClock(std::move(clock));
    }
    engine_.service<eng::StoreService>().open(storePath_);
    if (const std::optional<int> quality = PlayerOptions::read().qualityLevel) {
        engine_.service<eng::Platform>().setQualityLevel(*quality);
    }
    if (!script_) return;
    for (const auto& warning : script_->warnings) engine_.log().write("warning: " + warning);
    runner_->load(*script_);
}

}  // namespace app
