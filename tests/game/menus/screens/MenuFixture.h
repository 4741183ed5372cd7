#pragma once
// Small menu scenes built in code: the click sound and the menu music, and helpers to make
// panels, texts and images under one canvas. "DinoIsland", "DinoMainMenu" and "Menu" are
// registered scenes (the menu test builds its own objects in "Menu").
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/screens/MenuScreenKinds.h"
#include "game/state/flow/SceneFlowKinds.h"

namespace menutest {

class MenuFixture : public ::testing::Test {
protected:
    MenuFixture() {
        game::registerSceneFlowKinds();
        game::registerMenuScreenKinds();
        eng::StaticsTable::global().resetAll();
        for (const char* name : {"Menu", "DinoIsland", "DinoMainMenu"}) {
            engine.scenes().add(name, [n = std::string(name)](eng::Engine& e) { e.createObject(n + " root"); });
        }
        engine.scenes().load("Menu");
        engine.tick(0.1);
        auto& sound = engine.createObject("ButtonClickSound").addComponent<eng::AudioSource>();
        sound.playOnAwake = false;
        sound.clip = {"click", 0.2f};
        auto& music = engine.createObject("Game Music").addComponent<eng::AudioSource>();
        music.clip = {"theme", 100.0f};
        music.loop = true;
        music.Play();
        canvas = &engine.createObject("Canvas");
    }
    ~MenuFixture() override { eng::StaticsTable::global().resetAll(); }

    eng::GameObject& panel(const std::string& name, bool active = true, eng::GameObject* parent = nullptr) {
        auto& o = engine.createObject(name, parent ? parent : canvas);
        o.setActive(active);
        return o;
    }
    eng::Text& text(const std::string& name) { return panel(name).addComponent<eng::Text>(); }
    eng::Image& image(const std::string& name) { return panel(name).addComponent<eng::Image>(); }

    void frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) engine.tick(seconds);
    }
    // How many times the click sound was asked to play.
    int clicks() {
        int n = 0;
        for (const auto& e : engine.service<eng::AudioService>().events()) {
            n += e.object == "ButtonClickSound" && e.kind == eng::AudioEventKind::Play ? 1 : 0;
        }
        return n;
    }
    bool musicPlaying() { return engine.find("Game Music")->getComponent<eng::AudioSource>()->isPlaying(); }

    eng::Engine engine{11};
    eng::KeyValueStore store;
    eng::Prefs::Scope scope{store};
    eng::GameObject* canvas = nullptr;
};

}  // namespace menutest
