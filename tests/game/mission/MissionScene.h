/*
 * Loads a JSON scene into a real engine and gives the mission tests handles on its objects. The
 * base fixture registers the component kinds and clears state that outlives an engine; the derived
 * one then parses the scene, keeps its root objects by name and completes the drone with a time
 * manager. Tests reach objects through at() and the accessors built on it, move time on with run()
 * and score through kill(). Kill counts live in the shared MGameManager record, which is why that
 * record is reset before the scene is loaded.
 */
#pragma once
// A small mission scene from content: the controller with its HUD, two missions, a deer
// template walking paths, the player with health, the drone with its activator.
//
//   Mission0: three deer on three paths, 3 to kill, reward 1500, "Hunt three deer"
//   Mission1: three deer but two paths, 2 to kill, reward 800, no drone spawn point
// The drone rests on the ground at its mission spawn (3, 0.5, 4).
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioKinds.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraKinds.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneContent.h"
#include "engine/core/Statics.h"
#include "engine/physics/PhysicsKinds.h"
#include "engine/render/RenderKinds.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKinds.h"
#include "game/mission/DroneActivator.h"
#include "game/mission/MGameController.h"
#include "game/mission/MGameManager.h"
#include "game/mission/MMissionController.h"
#include "game/mission/MObjectiveDialog.h"
#include "game/mission/MPlayerHealth.h"
#include "game/mission/MissionKinds.h"
#include "game/weapon/ballistics/TimeManager.h"

namespace missiontest {

// References between objects are written as text: a path such as "HUD/HealthBar" starts at a root
// object's name, and "template:Deer" names an entry of the templates list. Renaming an object
// therefore means changing each path through it, in this text and in the tests. Both missions and
// the dialogs start inactive, so a test can see which of them gets switched on. The ground box is
// 1 high and centred at y -0.5, which puts its top at y 0, the player's starting height.
inline const char* kMissionScene = R"({
  "templates": [
    { "name": "Deer", "position": [50, 0, 50], "components": [ { "kind": "WaypointMover" } ] }
  ],
  "objects": [
    { "name": "Player", "tag": "Player", "position": [0, 0, 0],
      "components": [
        { "kind": "AudioSource", "fields": { "playOnAwake": false } },
        { "kind": "MPlayerHealth", "fields": {
            "healthBar": "HUD/HealthBar", "audioSource": "Player",
            "hitClips": [ { "name": "hit1", "length": 0.5 }, { "name": "hit2", "length": 0.5 } ],
            "dieClip": [ { "name": "die", "length": 1.0 } ] } } ] },
    { "name": "MainCamera", "tag": "MainCamera",
      "components": [ { "kind": "Camera" }, { "kind": "AudioListener" } ] },
    { "name": "FollowCamera", "components": [ { "kind": "Camera" } ] },
    { "name": "Water", "components": [ { "kind": "WaterRenderer" } ] },
    { "name": "Map", "components": [ { "kind": "MiniMap" } ] },
    { "name": "HUD", "children": [
      { "name": "KillCount", "components": [ { "kind": "Text" } ] },
      { "name": "HealthBar", "components": [ { "kind": "Image" } ] },
      { "name": "Zoom", "components": [ { "kind": "Slider", "fields": { "maxValue": 4, "value": 3 } } ] },
      { "name": "OnFoot" }, { "name": "OnFoot2" },
      { "name": "DronePanel", "active": false },
      { "name": "DriveButton", "active": false },
      { "name": "EjectButton", "active": false },
      { "name": "CompleteDialog", "active": false },
      { "name": "FailedDialog", "active": false },
      { "name": "ObjectiveDialog", "active": false,
        "components": [
          { "kind": "AudioSource", "fields": { "clip": { "name": "typing", "length": 60 }, "loop": true } },
          { "kind": "MObjectiveDialog", "fields": { "objectiveText": "HUD/ObjectiveDialog/Line" } } ],
        "children": [ { "name": "Line", "components": [ { "kind": "Text" } ] } ] } ] },
    { "name": "Paths", "children": [
      { "name": "Path0", "children": [ { "name": "a", "position": [10, 0, 0] }, { "name": "b", "position": [20, 0, 0] } ] },
      { "name": "Path1", "children": [ { "name": "a", "position": [0, 0, 10] }, { "name": "b", "position": [0, 0, 20] } ] },
      { "name": "Path2", "children": [ { "name": "a", "position": [-10, 0, 0] } ] } ] },
    { "name": "Spawns", "children": [
      { "name": "Player0", "position": [1, 0, 2], "rotation": [0, 90, 0] },
      { "name": "Drone0", "position": [3, 0.5, 4], "rotation": [0, 180, 0] },
      { "name": "Player1", "position": [-5, 0, -5] } ] },
    { "name": "Missions", "children": [
      { "name": "Mission0", "active": false, "components": [ { "kind": "MMissionController", "fields": {
          "animals": [ "template:Deer", "template:Deer", "template:Deer" ],
          "paths": [ "Paths/Path0", "Paths/Path1", "Paths/Path2" ],
          "statement": "Hunt three deer", "playerSpawnPosition": "Spawns/Player0",
          "droneSpawnPoint": "Spawns/Drone0", "animalsToKill": 3, "missionReward": 1500 } } ] },
      { "name": "Mission1", "active": false, "components": [ { "kind": "MMissionController", "fields": {
          "animals": [ "template:Deer", "template:Deer", "template:Deer" ],
          "paths": [ "Paths/Path0", "Paths/Path1" ],
          "statement": "Two", "playerSpawnPosition": "Spawns/Player1",
          "animalsToKill": 2, "missionReward": 800 } } ] } ] },
    { "name": "Ground", "position": [0, -0.5, 0],
      "components": [ { "kind": "BoxCollider", "fields": { "size": [400, 1, 400] } } ] },
    { "name": "Drone", "position": [30, 5, 30],
      "components": [
        { "kind": "Rigidbody", "fields": { "useGravity": false } },
        { "kind": "BoxCollider" },
        { "kind": "AudioSource", "fields": { "clip": { "name": "rotor", "length": 2 }, "loop": true, "playOnAwake": false } },
        { "kind": "DroneFlightController", "enabled": false },
        { "kind": "DroneActivator", "fields": {
            "rigidbody": "Drone", "boxCollider": "Drone", "playerEnterArea": "Drone/BoardingArea",
            "zoomSlider": "HUD/Zoom", "flyingSound": "Drone", "paDroneController": "Drone" } } ],
      "children": [
        { "name": "Seat", "position": [0, 1, 0] },
        { "name": "BoardingArea", "components": [ { "kind": "BoxCollider", "fields": { "isTrigger": true, "size": [6, 3, 6] } } ] },
        { "name": "DroneCamera", "active": false, "components": [ { "kind": "Camera" } ] } ] },
    { "name": "GameController", "components": [ { "kind": "MGameController", "fields": {
        "player": "Player", "playerUIPanel": "HUD/OnFoot", "playerUIPanel2": "HUD/OnFoot2",
        "dronePanel": "HUD/DronePanel", "droneCamera": "Drone/DroneCamera", "playerHolder": "Drone/Seat",
        "droneActivator": "Drone", "drivingButton": "HUD/DriveButton", "ejectButton": "HUD/EjectButton",
        "drone": "Drone", "missions": [ "Missions/Mission0", "Missions/Mission1" ],
        "objectiveDialog": "HUD/ObjectiveDialog", "missionCompleteDialog": "HUD/CompleteDialog",
        "missionFailedDialog": "HUD/FailedDialog", "waterRenderer": "Water",
        "bulletFollowCamera": "FollowCamera", "mainCamera": "MainCamera",
        "animalKillCountText": "HUD/KillCount" } } ] }
  ]
})";

// The scene text names components by kind, so these registrations must come before
// loadSceneContent(). The fixture constructor calls this for each case, so the registrations are
// repeated within one test process.
inline void registerKinds() {
    eng::registerAudioKinds();
    eng::registerCameraKinds();
    eng::registerPhysicsKinds();
    eng::registerRenderKinds();  // the water renderer
    eng::registerUiKinds();
    game::registerMissionKinds();
}

// Fresh statics, record, store and event for each case.
class MissionStatics : public testing::Test {
protected:
    // The members below are already built when this body runs, as C++ initialises members before
    // the constructor body. The derived constructor comes after it, so the scene loads onto clean
    // statics and a reset record.
    MissionStatics() {
        registerKinds();
        eng::StaticsTable::global().resetAll();
        MGameManager::Reset();
        MGameController::playerDead.clear();
    }
    // playerDead is static and would carry this case's handlers into the next one. The body runs
    // before the members are destroyed, so the list is emptied while the engine and its components
    // still exist.
    ~MissionStatics() override { MGameController::playerDead.clear(); }

    bool logged(const std::string& fragment) { return engine.log().contains(fragment); }

    // The order of these three members matters. The scope refers to the store and must follow it,
    // and the engine comes last so that it is destroyed first, while the store and the scope are
    // still there.
    eng::KeyValueStore store;
    eng::Prefs::Scope scope{store};
    eng::Engine engine;
};

class MissionScene : public MissionStatics {
protected:
    // Leaves the scene loaded but runs no frame, so a test can still change fields before the
    // first run() or tick.
    MissionScene() {
        const auto report = eng::loadSceneContent(engine, nlohmann::json::parse(kMissionScene), "mission-test");
        // The engine's log lines are printed with a failure, since the report gives only a number.
        // The check is non-fatal, because googletest's fatal assertions cannot be used in a
        // constructor.
        EXPECT_EQ(report.errors, 0) << testing::PrintToString(engine.log().lines());
        // Kept by name: the player is parented to the drone's seat or inactive while riding.
        for (const char* name : {"Player", "MainCamera", "FollowCamera", "Water", "Map", "HUD", "Paths", "Spawns",
                                 "Missions", "Ground", "Drone", "GameController"}) {
            eng::GameObject* root = engine.find(name);
            EXPECT_NE(root, nullptr) << name;
            // A root that was not found is stored as null after the failed check above; at() later
            // turns that null into an exception that names the path.
            roots_[name] = root;
        }
        // The scene text has no time manager, so it is added in code and handed to the activator
        // directly. at() works here only because the loop above has already filled roots_.
        drone().addComponent<TimeManager>();
        activator().timeManager = drone().getComponent<TimeManager>();
    }

    // The object at `path` under one of the scene's first objects; a wrong path fails the case
    // (the exception is reported by the test runner) rather than crashing the run.
    eng::GameObject& at(const std::string& path) {
        // Splits at the first slash: "HUD/ObjectiveDialog/Line" gives the root "HUD" and the rest
        // "ObjectiveDialog/Line". With no slash, find() returns npos and substr(0, npos) takes the
        // whole text as the root name.
        const auto slash = path.find('/');
        const auto root = roots_.find(path.substr(0, slash));
        if (root == roots_.end() || !root->second) throw std::runtime_error("no scene object at " + path);
        if (slash == std::string::npos) return *root->second;
        // The rest of the path is looked up from the root's transform at each call, so the result
        // follows the hierarchy as it is now and not as it was loaded.
        eng::Transform* node = root->second->transform().find(path.substr(slash + 1));
        if (!node) throw std::runtime_error("no scene object at " + path);
        return node->gameObject();
    }
    MGameController& controller() { return *at("GameController").getComponent<MGameController>(); }
    // The index becomes part of the path, so mission(1) is "Missions/Mission1", the second entry
    // of the controller's missions list. The scene has 0 and 1; another index throws in at().
    MMissionController& mission(int i) {
        return *at("Missions/Mission" + std::to_string(i)).getComponent<MMissionController>();
    }
    eng::GameObject& player() { return at("Player"); }
    MPlayerHealth& health() { return *player().getComponent<MPlayerHealth>(); }
    eng::GameObject& drone() { return at("Drone"); }
    DroneActivator& activator() { return *drone().getComponent<DroneActivator>(); }
    std::string text(const std::string& path) { return at(path).getComponent<eng::Text>()->text; }
    // Reads the object's own flag, so an inactive parent does not turn the answer to false.
    bool shown(const std::string& path) { return at(path).activeSelf(); }
    int livingSpawned(int i) {
        int n = 0;
        // An animal counts while its entry is not null and it is not scheduled for removal, so one
        // that is about to go is left out even before it is gone. The whole && condition picks the
        // 1 or the 0, as ?: binds more loosely.
        for (const auto& a : mission(i).SpawnedAnimals()) n += a && !a->isScheduledForRemoval() ? 1 : 0;
        return n;
    }

    // What DamageManager.Die does for a mission kill.
    void kill() {
        MGameManager& record = MGameManager::Instance();
        // The count goes up first, because the text and the completion check below must see the
        // new value. With a total of 3, the first two calls refresh the text and the third also
        // completes the mission; a fourth would call the completion again, as the test is >=. No
        // deer is removed here, so livingSpawned() need not follow the count.
        ++record.killedAnimalCount;
        controller().UpdateAnimalKilledText();
        if (record.killedAnimalCount >= record.totalAnimalToKill) controller().MissoinComplete();
    }
    // Adding 0.5 before the cut to int rounds to the nearest frame, so a quotient that lands just
    // under 50 still gives 50 frames for one second at 0.02. A length that is no multiple of the
    // frame is rounded too: 1 second at 0.3 runs 3 frames.
    void run(double seconds, double frame = 0.02) { engine.runFrames(static_cast<int>(seconds / frame + 0.5), frame); }

private:
    // Plain pointers into objects that the engine owns, so an entry must not be used after its
    // object is destroyed.
    std::map<std::string, eng::GameObject*> roots_;
};

}  // namespace missiontest
