#pragma once
// A small build for the scene-flow tests: six empty scenes, each holding one object named
// after it, in this build order:
//   0 "Here"  1 "DinoMainMenu"  2 "DinoIsland"  3 "SampleScene"  4 "TestGameplay"  5 "Fifth"
// `builds[name]` counts how often each scene was built.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "game/state/flow/SceneFlowKinds.h"

namespace flowtest {

class FlowScenes : public ::testing::Test {
protected:
    FlowScenes() {
        game::registerSceneFlowKinds();
        eng::StaticsTable::global().resetAll();
        for (const char* name : {"Here", "DinoMainMenu", "DinoIsland", "SampleScene", "TestGameplay", "Fifth"}) {
            engine.scenes().add(name, [this, n = std::string(name)](eng::Engine& e) {
                ++builds[n];
                e.createObject(n);
            });
        }
    }
    ~FlowScenes() override { eng::StaticsTable::global().resetAll(); }

    // Frames of 0.1 s real time.
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.tick(0.1);
    }
    void start(const char* scene = "Here") {
        engine.scenes().load(scene);
        frames(1);
    }

    eng::Engine engine{7};
    eng::KeyValueStore store;
    eng::Prefs::Scope scope{store};
    std::map<std::string, int> builds;
};

}  // namespace flowtest
