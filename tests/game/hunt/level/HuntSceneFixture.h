/*
 * Gives hunt level tests a running engine whose island is built from code at every load. The
 * constructor registers the kinds, resets the global state and adds the scene builders, but no
 * object exists until enter() loads the island and ticks once. Options and statics such as the
 * level index therefore have to be set before enter(). The build fills s with pointers into the
 * current scene, and a reload overwrites them. After that, confirm() starts the hunt and run()
 * advances real time in whole frames.
 */
#pragma once
// A tiny island scene built in code: the hunt HUD with its panels and texts, the level and
// scene controllers, the timer and the objective typer, three spawn points and two animal
// templates (each with a skin and heart, lungs and brain objects carrying a marker child).
// The scene is registered as "DinoIsland" beside an empty "DinoMainMenu", so the HUD's
// reloads and menu loads really happen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/ColorTint.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hunt/level/GamePlay_UI_Handler_GZ1.h"
#include "game/hunt/level/Game_Controller_GZ1.h"
#include "game/hunt/level/HuntLevelKinds.h"
#include "game/hunt/level/LevelsContoller_GZ1.h"
#include "game/hunt/level/Timer.h"
#include "game/hunt/level/TypingText.h"
#include "game/hunt/level/kit/HuntLinks.h"
#include "game/hunt/level/kit/RenderSettings.h"
#include "game/hunt/level/kit/SkinnedMeshRenderer.h"
#include "game/menus/settings/SettingsKinds.h"
#include "game/menus/settings/TutorialHandler.h"
#include "game/state/GlobalScripts.h"
#include "game/state/StateKinds.h"

namespace hunttest {

// Read while the scene is being built, so a change made later takes effect at the next load. The
// 60-entry tables cover level indices 0 to 59; a test that goes beyond them has to lengthen them
// first.
struct SceneOptions {
    int spawnPoints = 3;
    int templates = 2;
    // One kill meets the target of each level unless a test raises its entry.
    std::vector<int> kills = std::vector<int>(60, 1);
    std::vector<float> timeCount = std::vector<float>(60, 120.0f);
    // Shorter than its neighbours: indices 0 to 14, all zero.
    std::vector<int> targetCount = std::vector<int>(15, 0);
    // The two material names differ so that a test can tell from a skin which table it was taken
    // from. The standard one matches what the templates are built with.
    std::vector<std::string> dummy = std::vector<std::string>(60, "see-through");
    std::vector<std::string> standard = std::vector<std::string>(60, "fur");
    std::string story = "Well done";
    // Less than one 0.02 s frame, which keeps the typing short for tests that are not about it.
    float typingPause = 0.01f;
    // When false, buildTutorial() is skipped, so in a fixture that has not built a tutorial yet
    // s.tutorial stays null and s.hints empty.
    bool tutorial = true;
};

// What the builder made; refilled each time the scene is built again.
struct HuntScene {
    // These pointers own nothing; the engine holds the objects. They are null before the first
    // build, and a copy kept by a test does not follow a reload.
    GamePlay_UI_Handler_GZ1* hud = nullptr;
    LevelsContoller_GZ1* controller = nullptr;
    Timer* timer = nullptr;
    TypingText* typing = nullptr;
    TutorialHandler* tutorial = nullptr;
    eng::GameObject* objective = nullptr;
    eng::GameObject* success = nullptr;
    eng::GameObject* failed = nullptr;
    eng::GameObject* paused = nullptr;
    eng::GameObject* loadingPanel = nullptr;
    eng::GameObject* hitText = nullptr;
    eng::GameObject* scoreText = nullptr;
    eng::GameObject* goodJobPanel = nullptr;
    eng::GameObject* timeup = nullptr;
    eng::GameObject* infraButton = nullptr;
    eng::Text* hunted = nullptr;
    eng::Text* cash = nullptr;
    eng::Text* goodJob = nullptr;
    eng::Text* timerText = nullptr;
    eng::Text* dialog = nullptr;
    eng::Image* loadingImage = nullptr;
    eng::Image* infraImage = nullptr;
    std::vector<eng::GameObject*> hints;
    // Goes up by one per build, so it stands at 1 after the first enter() and a higher value
    // proves that the scene was really loaded again.
    int builds = 0;
};

class HuntSceneTest : public ::testing::Test {
protected:
    // Statics outlive a single test, so they are reset before anything is loaded, along with the
    // kill count and the zone flags that the result check reads.
    HuntSceneTest() {
        game::registerStateKinds();
        game::registerHuntLevelKinds();
        game::registerSettingsKinds();
        eng::StaticsTable::global().resetAll();
        HuntLinks::killedAnimal() = 0;
        HuntLinks::clearZoneFlags();
        engine.scenes().add("DinoMainMenu", [](eng::Engine&) {});
        // The builder runs at each load and not at registration, which is why options changed in
        // the test body still count.
        engine.scenes().add("DinoIsland", [this](eng::Engine& e) { build(e); });
    }
    // Resets again at the end, so that a level index or mode set here does not reach a later test
    // in the same process.
    ~HuntSceneTest() override { eng::StaticsTable::global().resetAll(); }

    // Loads the island and runs its first frame (creation and start).
    void enter() {
        // May be called repeatedly in one test: each call loads a new island for whatever level
        // the statics name at that moment.
        engine.scenes().load("DinoIsland");
        engine.tick(kFrame);
    }
    // Confirms the objective once the typing is through.
    void confirm() { s.hud->OnObjectiveOk(); }
    // The number of frames depends on real seconds alone, whatever the time scale. Rounding
    // matters because the quotient may fall just short of a whole number: 3.1 s is meant to be 155
    // frames, and cutting off could give 154.
    void run(double realSeconds, double frame = kFrame) {
        engine.runFrames(static_cast<int>(std::lround(realSeconds / frame)), frame);
    }
    // Points stand 10 units apart along x (0, 10, 20), so a position tells which point an animal
    // was put on.
    void spawnPoint(eng::Engine& e, eng::GameObject& root, int k) {
        auto& point = e.createObject("Point" + std::to_string(k), &root);
        point.transform().setPosition({static_cast<float>(k) * 10.0f, 0.0f, 0.0f});
    }

    static constexpr double kFrame = 0.02;
    eng::Engine engine{11};
    eng::KeyValueStore store;
    // Has to be declared after store: members are built in this order and destroyed in reverse, so
    // the store outlives the scope that refers to it.
    eng::Prefs::Scope scope{store};
    SceneOptions options;
    HuntScene s;

private:
    eng::GameObject& panel(eng::Engine& e, const std::string& name, bool active, eng::GameObject* parent = nullptr) {
        auto& o = e.createObject(name, parent);
        o.setActive(active);
        return o;
    }
    // Returns the component and leaves its object active. A text that should start hidden must be
    // switched off by the caller, as is done for GoodJob.
    eng::Text& text(eng::Engine& e, const std::string& name, eng::GameObject* parent = nullptr) {
        return e.createObject(name, parent).addComponent<eng::Text>();
    }
    void buildAnimals(eng::Engine& e, LevelsContoller_GZ1& c);
    void buildHud(eng::Engine& e, GamePlay_UI_Handler_GZ1& hud);
    void buildEffects(eng::Engine& e);
    void buildTutorial(eng::Engine& e);
    void build(eng::Engine& e);
};

inline void HuntSceneTest::buildAnimals(eng::Engine& e, LevelsContoller_GZ1& c) {
    auto& points = e.createObject("Targets");
    for (int k = 0; k < options.spawnPoints; ++k) spawnPoint(e, points, k);
    auto& players = e.createObject("Players");
    e.createObject("Start0", &players).transform().setPosition({1.0f, 2.0f, 3.0f});
    // The parent is inactive, so the templates beneath it stay out of the visible scene although
    // their own flags are on.
    auto& templates = panel(e, "Templates", false);
    for (int k = 0; k < options.templates; ++k) {
        auto& animal = e.createObject("Animal" + std::to_string(k), &templates);
        e.createObject("Skin", &animal).addComponent<SkinnedMeshRenderer>().material = "fur";
        for (const char* organ : {"Heart", "Lungs", "Brain"}) {
            auto& o = e.createObject(organ, &animal);
            // Each organ carries its name as its tag too, and its marker starts hidden, so a
            // marker that shows means something switched it on.
            o.setTag(organ);
            panel(e, "Marker", false, &o);
        }
    }
    c.Targets_Root = &points;
    c.Player_Root = &players;
    c.TargetsObject = &templates;
    c.TimeCount = options.timeCount;
    c.TargetCount = options.targetCount;
    c.DummyMaterials = options.dummy;
    c.StandredMaterial = options.standard;
    // The test and the controller share this one image, so a test can read through s what the
    // controller does to it.
    s.infraImage = &e.createObject("InfraBar").addComponent<eng::Image>();
    c.infraimg = s.infraImage;
}

// Builds the HUD and wires its fields by hand. The canvas and its panels start inactive. Tests
// mostly ask activeSelf(), which reports a panel's own flag whatever the state of the canvas.
inline void HuntSceneTest::buildHud(eng::Engine& e, GamePlay_UI_Handler_GZ1& hud) {
    auto& canvas = panel(e, "Canvas", false);
    s.objective = &panel(e, "Objective", false, &canvas);
    s.success = &panel(e, "Success", false, &canvas);
    s.failed = &panel(e, "Failed", false, &canvas);
    s.paused = &panel(e, "Paused", false, &canvas);
    s.loadingPanel = &panel(e, "Loading", false, &canvas);
    s.hitText = &panel(e, "HitText", false, &canvas);
    s.hitText->addComponent<eng::Text>();
    // These zone labels have no pointer in HuntScene; a test reaches them as children of hitText.
    for (const char* zone : {"Body", "Head", "Brain", "Heart", "Lungs"}) panel(e, zone, false, s.hitText);
    s.scoreText = &panel(e, "ScoreText", false, &canvas);
    s.scoreText->addComponent<eng::Text>();
    s.hunted = &text(e, "Hunted", &canvas);
    s.cash = &text(e, "Cash", &canvas);
    s.goodJobPanel = &panel(e, "GoodJobPanel", false, &canvas);
    s.goodJob = &text(e, "GoodJob", &canvas);
    // Starts hidden so that its appearance can serve as the sign that a completion is under way.
    s.goodJob->gameObject().setActive(false);
    s.loadingImage = &e.createObject("LoadingBar", &canvas).addComponent<eng::Image>();
    s.loadingImage->setFillAmount(0.0f);
    hud.UICanvas = &canvas;
    hud.ObjectivePanel = s.objective;
    hud.successPanel = s.success;
    hud.failedPanel = s.failed;
    hud.pausedPanel = s.paused;
    hud.loadingPanel = s.loadingPanel;
    hud.hitText = s.hitText;
    hud.ScoreText = s.scoreText;
    hud.HuntedAnimal = s.hunted;
    hud.Cash = s.cash;
    hud.kills = options.kills;
    hud.story = options.story;
    hud.GoodJobText = s.goodJob;
    hud.GoodJobPanel = s.goodJobPanel;
    hud.loadingimage = s.loadingImage;
}

// None of these objects is handed to a component, so their names and types are the only handle on
// them. Keep the names as they are, including the space in "Button Click".
inline void HuntSceneTest::buildEffects(eng::Engine& e) {
    auto& fps = e.createObject("FPSCamera");
    fps.addComponent<eng::Camera>();
    fps.addComponent<eng::ColorTint>().setEnabled(false);
    e.createObject("AnimalCamera").addComponent<eng::Camera>().setEnabled(false);
    e.createObject("Button Click").addComponent<eng::AudioSource>().playOnAwake = false;
}

inline void HuntSceneTest::buildTutorial(eng::Engine& e) {
    auto& t = e.createObject("Tutorial").addComponent<TutorialHandler>();
    // On a rebuild the old pointers belong to the previous scene and have to go. Both lists are
    // then filled together, so hints[k] is the object in TutorialObjects[k].
    s.hints.clear();
    for (int k = 0; k < 5; ++k) {
        s.hints.push_back(&panel(e, "Hint" + std::to_string(k), false));
        t.TutorialObjects.emplace_back(s.hints.back());
    }
    s.tutorial = &t;
}

// Components are added before their fields are set, so the whole construction stays between
// beginBatch() and endBatch(). Any new wiring belongs inside that pair. The HUD, level controller,
// game controller and timer share one object; the typer has its own.
inline void HuntSceneTest::build(eng::Engine& e) {
    e.beginBatch();
    auto& controllerObject = e.createObject("GameController");
    s.hud = &controllerObject.addComponent<GamePlay_UI_Handler_GZ1>();
    buildHud(e, *s.hud);
    s.controller = &controllerObject.addComponent<LevelsContoller_GZ1>();
    buildAnimals(e, *s.controller);
    auto& game = controllerObject.addComponent<Game_Controller_GZ1>();
    s.infraButton = &panel(e, "InfraredBtn", false);
    s.infraButton->addComponent<eng::Button>();
    game.InfraredBtn = s.infraButton;
    s.timer = &controllerObject.addComponent<Timer>();
    s.timerText = &text(e, "TimerText");
    s.timer->timerText = s.timerText;
    s.timeup = &panel(e, "Timeup", false);
    s.timer->Timeup = s.timeup;
    s.typing = &e.createObject("Objective typer").addComponent<TypingText>();
    s.dialog = &text(e, "DlgBar");
    s.typing->DlgBar_Text = s.dialog;
    s.typing->TimePause = options.typingPause;
    buildEffects(e);
    if (options.tutorial) buildTutorial(e);
    ++s.builds;
    e.endBatch();
}

}  // namespace hunttest
