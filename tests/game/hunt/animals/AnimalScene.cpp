/*
 * Builds a small world out of real engine and game components for the tests to act on. The
 * constructor registers the component kinds and wipes the shared statics, and the destructor wipes
 * them again, so one scene should live at a time. Each builder creates its objects in the scene's
 * one engine, wires their fields by hand and returns plain pointers, which hold only while the
 * scene and those objects live.
 */
#include "AnimalScene.h"

#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "game/hunt/animals/HuntAnimalKinds.h"
#include "game/hunt/animals/kit/ObjectiveTracker.h"
#include "game/hunt/level/HuntLevelKinds.h"
#include "game/mission/MGameManager.h"
#include "game/mission/MissionKinds.h"

namespace animals_test {

AnimalScene::AnimalScene() {
    game::registerHuntAnimalKinds();
    game::registerMissionKinds();
    game::registerHuntLevelKinds();
    // These statics, the mission manager and playerDead belong to no scene, so kills or listeners
    // left by an earlier test would otherwise count in this one.
    eng::StaticsTable::global().resetAll();
    MGameManager::Reset();
    MGameController::playerDead.clear();
}

AnimalScene::~AnimalScene() {
    // This body runs before the engine member is destroyed, so the scene's objects still exist
    // while the statics and listeners go.
    eng::StaticsTable::global().resetAll();
    MGameManager::Reset();
    MGameController::playerDead.clear();
}

eng::GameObject& AnimalScene::object(const std::string& name, glm::vec3 position) {
    eng::GameObject& o = engine.createObject(name);
    o.transform().setPosition(position);
    return o;
}

Mission AnimalScene::mission(glm::vec3 playerAt, int target) {
    Mission m;
    m.player = &object("Player", playerAt);
    m.player->setTag("Player");
    m.playerHealth = &m.player->addComponent<MPlayerHealth>();
    m.blood = &object("BloodImage");
    // Starts hidden, so a test that finds it active knows that a bite showed it.
    m.blood->setActive(false);
    eng::GameObject& holder = object("MissionController");
    m.controller = &holder.addComponent<MGameController>();
    m.controller->player = m.player;
    m.controller->bloodImage = m.blood;
    // The target sits in the shared manager, not in the controller: a second mission in the same
    // scene would overwrite it.
    MGameManager::Instance().totalAnimalToKill = target;
    return m;
}

HuntLevel AnimalScene::huntLevel(int target) {
    HuntLevel level;
    eng::GameObject& controller = object("GameController");
    controller.setTag("GameController");
    level.failed = &object("FailedPanel");
    level.failed->setActive(false);
    level.blood = &object("HuntBlood");
    level.blood->setActive(false);
    level.hud = &controller.addComponent<GamePlay_UI_Handler_GZ1>();
    level.hud->failedPanel = level.failed;
    level.hud->BloodImage = level.blood;
    level.hud->kills = {target};
    return level;
}

MissionAnimal AnimalScene::animal(const std::string& name, glm::vec3 at, float pathSpeed) {
    MissionAnimal a;
    a.root = &object(name, at);
    a.anim = &a.root->addComponent<eng::Animator>();
    a.mover = &a.root->addComponent<AnimalWaypointMover>();
    // The far end is 1000 away along +x, which leaves the animal path to walk for the whole of a
    // test.
    a.mover->waypoints = {at, at + glm::vec3(1000, 0, 0)};
    a.mover->speed = pathSpeed;
    a.mover->orientToPath = false;
    a.mover->onStart = true;
    a.behaviour = &a.root->addComponent<AnimalBahvior>();
    a.behaviour->anim = a.anim;
    a.behaviour->sm = a.mover;
    // Off until the animal is hurt: damage is what switches the behaviour on and the mover off.
    a.behaviour->setEnabled(false);
    a.canvas = &engine.createObject("HealthCanvas", a.root);
    a.canvas->setActive(false);
    eng::GameObject& barObject = engine.createObject("Bar", a.canvas);
    a.bar = &barObject.addComponent<eng::Image>();
    a.health = &a.root->addComponent<DamageManager>();
    a.health->sm = a.mover;
    a.health->healthCanvas = a.canvas;
    a.health->healthBar = a.bar;
    return a;
}

}  // namespace animals_test
