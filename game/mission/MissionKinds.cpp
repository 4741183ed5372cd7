/*
 * Makes this folder's components and shared mission state reachable by name. registerMissionKinds
 * fetches the global component registry, publishes the static state, then passes the registry
 * through the group functions, which bind a kind name to a class, field names to data members and
 * op names to methods. The strings are separate from the C++ identifiers: the compiler checks the
 * member pointers but not the text, so renaming a member leaves its published name as it was until
 * the string is changed too.
 */
#include "game/mission/MissionKinds.h"

#include "engine/audio/AudioFields.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Statics.h"
#include "engine/render/RenderKinds.h"
#include "game/mission/DroneActivator.h"
#include "game/mission/EdgeClimbTriggerActivate.h"
#include "game/mission/MBloodImage.h"
#include "game/mission/MGameController.h"
#include "game/mission/MGameManager.h"
#include "game/mission/MIslandMode.h"
#include "game/mission/MMissionController.h"
#include "game/mission/MMissionSelection.h"
#include "game/mission/MObjectiveDialog.h"
#include "game/mission/MPauseDialog.h"
#include "game/mission/MPlayerHealth.h"
#include "game/mission/kit/DroneFlightController.h"
#include "game/mission/kit/MiniMap.h"
#include "game/mission/kit/WaterRenderer.h"
#include "game/weapon/ballistics/TimeManager.h"

namespace game {

namespace {

// Publishes state that lives outside any one component. The table is handed addresses, not values,
// so what it refers to is the same storage the game code writes, such as the MissionNumber that
// MMissionSelection sets.
void registerMissionRecord() {
    auto& statics = eng::StaticsTable::global();
    // Bound by reference: a copy here would give the table the addresses of a local that is gone
    // when this function returns.
    MGameManager& record = MGameManager::Instance();
    statics.add("MGameManager.MissionMode", &record.MissionMode);
    statics.add("MGameManager.MissionNumber", &record.MissionNumber);
    statics.add("MGameManager.killedAnimalCount", &record.killedAnimalCount);
    statics.add("MGameManager.totalAnimalToKill", &record.totalAnimalToKill);
    statics.add("MGameManager.reward", &record.reward);
    // The address is that of the handle itself, not of a controller, so this can run while no
    // controller exists. Readers have to allow for an empty handle, as MPlayerHealth does before
    // it fails the mission.
    statics.addSingleton("MGameController.Instance", &MGameController::Instance);
    // A static member, so its address is available without an MIslandMode object; that is why it
    // is listed here and not among the fields of that kind.
    statics.add("MIslandMode.missions", &MIslandMode::missions);
}

// The controller's scene references are fields and its mission and drone steps are ops. The
// spelling in "MissoinComplete" is the published name and matches the method; correcting one
// without the other breaks either the build or a lookup by the old text.
void registerController(eng::ComponentRegistry& registry) {
    registry.add<MGameController>("MGameController")
        .field("player", &MGameController::player)
        .field("playerUIPanel", &MGameController::playerUIPanel)
        .field("playerUIPanel2", &MGameController::playerUIPanel2)
        .field("dronePanel", &MGameController::dronePanel)
        .field("droneCamera", &MGameController::droneCamera)
        .field("playerHolder", &MGameController::playerHolder)
        .field("droneActivator", &MGameController::droneActivator)
        .field("drivingButton", &MGameController::drivingButton)
        .field("ejectButton", &MGameController::ejectButton)
        .field("drone", &MGameController::drone)
        .field("missions", &MGameController::missions)
        .field("objectiveDialog", &MGameController::objectiveDialog)
        .field("missionCompleteDialog", &MGameController::missionCompleteDialog)
        .field("missionFailedDialog", &MGameController::missionFailedDialog)
        .field("waterRenderer", &MGameController::waterRenderer)
        .field("bulletFollowCamera", &MGameController::bulletFollowCamera)
        .field("mainCamera", &MGameController::mainCamera)
        .field("bloodImage", &MGameController::bloodImage)
        .field("animalKillCountText", &MGameController::animalKillCountText)
        .field("miniMap", &MGameController::miniMap)
        .op("ActivateMission", &MGameController::ActivateMission)
        .op("UpdateAnimalKilledText", &MGameController::UpdateAnimalKilledText)
        .op("MissoinComplete", &MGameController::MissoinComplete)
        .op("ActivateMissionCompleteDialog", &MGameController::ActivateMissionCompleteDialog)
        .op("MissionFailed", &MGameController::MissionFailed)
        .op("ChangeWaterFollowCam", &MGameController::ChangeWaterFollowCam)
        .op("ChangeWaterMainCamera", &MGameController::ChangeWaterMainCamera)
        .op("ActivateDrone", &MGameController::ActivateDrone)
        .op("EjectFromDrone", &MGameController::EjectFromDrone);
}

// The kinds that set up, announce, select and pause a mission. Lifecycle methods such as OnEnable
// are not listed as ops: they are overrides of eng::Component and are reached that way.
void registerMissionScreens(eng::ComponentRegistry& registry) {
    // There are no ops, because set-up and tear-down follow activation alone. The list of spawned
    // animals is run-time state and stays private, so it has no field here.
    registry.add<MMissionController>("MMissionController")
        .field("animals", &MMissionController::animals)
        .field("paths", &MMissionController::paths)
        .field("statement", &MMissionController::statement)
        .field("playerSpawnPosition", &MMissionController::playerSpawnPosition)
        .field("droneSpawnPoint", &MMissionController::droneSpawnPoint)
        .field("minutes", &MMissionController::minutes)
        .field("seconds", &MMissionController::seconds)
        .field("animalsToKill", &MMissionController::animalsToKill)
        .field("missionReward", &MMissionController::missionReward);
    // CharText and statement are working state as well as fields: SetStatement replaces the first
    // and clears the second, so values put there beforehand last until its next call.
    // TypeStatement is the routine's own body; SetStatement goes through StartTyping, which stops
    // a running one first.
    registry.add<MObjectiveDialog>("MObjectiveDialog")
        .field("objectiveText", &MObjectiveDialog::objectiveText)
        .field("CharText", &MObjectiveDialog::CharText)
        .field("statement", &MObjectiveDialog::statement)
        .field("typingDelay", &MObjectiveDialog::typingDelay)
        .op("SetStatement", &MObjectiveDialog::SetStatement)
        .op("TypeStatement", &MObjectiveDialog::TypeStatement);
    // SelectMission takes the mission's index as its argument, so a single op serves the whole
    // list of buttons.
    registry.add<MMissionSelection>("MMissionSelection")
        .field("missionsButtons", &MMissionSelection::missionsButtons)
        .field("locks", &MMissionSelection::locks)
        .field("selector", &MMissionSelection::selector)
        .field("startButton", &MMissionSelection::startButton)
        .op("MissionStatus", &MMissionSelection::MissionStatus)
        .op("SelectMission", &MMissionSelection::SelectMission);
    registry.add<MIslandMode>("MIslandMode")
        .field("huntObjects", &MIslandMode::huntObjects)
        .field("missionObjects", &MIslandMode::missionObjects)
        .field("missionRifles", &MIslandMode::missionRifles)
        .field("forgetChoice", &MIslandMode::forgetChoice)
        .op("ChooseMissions", &MIslandMode::ChooseMissions)
        .op("ChooseHunts", &MIslandMode::ChooseHunts);
    // No fields: the dialog keeps no data of its own, and the time scale it holds is managed by
    // TimeManager.
    registry.add<MPauseDialog>("MPauseDialog")
        .op("GoHome", &MPauseDialog::GoHome)
        .op("Restart", &MPauseDialog::Restart)
        .op("Resume", &MPauseDialog::Resume);
}

// The player's health and screen effect, the drone's activation and the climb trigger.
void registerPlayerAndDrone(eng::ComponentRegistry& registry) {
    // The bar's denominator, tempHealth, is not a field because OnEnable derives it from
    // playerHealth. A configured playerHealth therefore has to be in place before activation to
    // count as a full bar.
    registry.add<MPlayerHealth>("MPlayerHealth")
        .field("healthBar", &MPlayerHealth::healthBar)
        .field("playerHealth", &MPlayerHealth::playerHealth)
        .field("audioSource", &MPlayerHealth::audioSource)
        .field("hitClips", &MPlayerHealth::hitClips)
        .field("dieClip", &MPlayerHealth::dieClip)
        .op("Damage", &MPlayerHealth::Damage);
    registry.add<MBloodImage>("MBloodImage")
        .field("bloodImage", &MBloodImage::bloodImage)
        .op("DisableAfterTime", &MBloodImage::DisableAfterTime);
    registry.add<DroneActivator>("DroneActivator")
        .field("rigidbody", &DroneActivator::rigidbody)
        .field("boxCollider", &DroneActivator::boxCollider)
        .field("playerEnterArea", &DroneActivator::playerEnterArea)
        .field("slider", &DroneActivator::slider)
        .field("zoomSlider", &DroneActivator::zoomSlider)
        .field("flyingSound", &DroneActivator::flyingSound)
        .field("paDroneController", &DroneActivator::paDroneController)
        .field("timeManager", &DroneActivator::timeManager)
        .op("TurnMotorOnOrOff", &DroneActivator::TurnMotorOnOrOff);
    // A field and no op, so this registration offers no way to call it by name.
    registry.add<EdgeClimbTriggerActivate>("EdgeClimbTriggerActivate")
        .field("triggerToActivate", &EdgeClimbTriggerActivate::triggerToActivate);
}

// Registers the flight controller and the minimap, together with the engine's rendering kinds that
// the island's water relies on.
void registerKit(eng::ComponentRegistry& registry) {
    eng::registerRenderKinds();  // the island water's WaterRenderer is the engine's
    // The tuning values are fields, but the start pose is not: Awake takes it from the transform
    // and SetStartPose replaces it.
    registry.add<DroneFlightController>("DroneFlightController")
        .field("speed", &DroneFlightController::speed)
        .field("liftSpeed", &DroneFlightController::liftSpeed)
        .field("turnSpeed", &DroneFlightController::turnSpeed)
        .field("maxRange", &DroneFlightController::maxRange)
        .field("maxDrop", &DroneFlightController::maxDrop)
        .op("ResetToStart", &DroneFlightController::ResetToStart);
    registry.add<MiniMap>("MiniMap")
        .field("player", &MiniMap::player)
        .field("height", &MiniMap::height)
        .field("keepHeight", &MiniMap::keepHeight)
        .field("rotateWithPlayer", &MiniMap::rotateWithPlayer);
}

}  // namespace

// The one entry point of the folder. A new component kind needs its header included above and an
// add call in one of these groups before it can be found by name.
void registerMissionKinds() {
    auto& registry = eng::ComponentRegistry::global();
    registerMissionRecord();
    registerController(registry);
    registerMissionScreens(registry);
    registerPlayerAndDrone(registry);
    registerKit(registry);
}

}  // namespace game
