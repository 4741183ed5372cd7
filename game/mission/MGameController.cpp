/*
 * Takes a mission from activation to one outcome and switches the dialogs and the water's camera.
 * ActivateMission clears outcome_; after that MissoinComplete and MissionFailed each set it, and
 * each refuses to act once the other has. The mission number, kills and target are read from the
 * MGameManager record on each call, so the record must be up to date first.
 */
#include "game/mission/MGameController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/journal/ShotReport.h"
#include "game/mission/MGameManager.h"
#include "game/mission/kit/WaterRenderer.h"

eng::Ref<MGameController> MGameController::Instance;
OwnedEvent MGameController::playerDead;

// Set before Start, because activating a mission there runs the mission's set-up, which looks up
// Instance for the dialog, the player and the drone.
void MGameController::Awake() { Instance = this; }

void MGameController::Start() {
    ShotReport::beginLevel();
    ActivateMission();
}

eng::GameObject* MGameController::CurrentMission(const char* caller) {
    const int number = MGameManager::Instance().MissionNumber;
    // With three missions, numbers 0 to 2 pass, while 3 and -1 are logged and give null. Callers
    // therefore only need to test the pointer.
    if (number < 0 || static_cast<std::size_t>(number) >= missions.size()) {
        log().error(std::string("MGameController '") + gameObject().name() + "' " + caller + ": mission " +
                    std::to_string(number) + " is outside its " + std::to_string(missions.size()) +
                    " missions; nothing changes");
        return nullptr;
    }
    eng::GameObject* mission = missions[static_cast<std::size_t>(number)].get();
    if (!mission) {
        log().error(std::string("MGameController '") + gameObject().name() + "' " + caller + ": missions[" +
                    std::to_string(number) + "] is missing; nothing changes");
    }
    return mission;
}

void MGameController::ActivateMission() {
    outcome_ = Outcome::None;
    if (eng::GameObject* mission = CurrentMission("ActivateMission")) mission->setActive(true);
    // Must follow setActive: the mission's set-up zeroes the kills and writes the target as it
    // goes active. Called earlier, the text would show the previous mission's numbers.
    UpdateAnimalKilledText();
}

void MGameController::UpdateAnimalKilledText() {
    eng::Text* counter = skipped_.need(*this, animalKillCountText, "animalKillCountText");
    if (!counter) return;
    const MGameManager& record = MGameManager::Instance();
    counter->text = std::to_string(record.killedAnimalCount) + "/" + std::to_string(record.totalAnimalToKill);
}

void MGameController::MissoinComplete() {
    if (outcome_ == Outcome::Failed) {
        log().write("MGameController: the mission has failed; its last kill completes nothing");
        return;
    }
    // One completion per mission: a kill past the target while the dialog is on its way must not
    // bring a second dialog that would close the next mission and pay its reward again.
    if (isInvoking("ActivateMissionCompleteDialog")) {
        log().write("MGameController: the mission is already complete; its dialog is on its way");
        return;
    }
    // Set now and not when the dialog opens, so that a death during the 3 s wait is already turned
    // away by MissionFailed.
    outcome_ = Outcome::Completed;
    ShotReport::missionWon();
    invoke("ActivateMissionCompleteDialog", 3.0);
}

void MGameController::ActivateMissionCompleteDialog() {
    // The mission is looked up again here, so MissionNumber must still name the finished one after
    // the wait. Deactivating it removes its animals but leaves the reward in the record.
    if (eng::GameObject* mission = CurrentMission("ActivateMissionCompleteDialog")) mission->setActive(false);
    Show(missionCompleteDialog, true, "missionCompleteDialog");
}

void MGameController::MissionFailed() {
    if (outcome_ == Outcome::Completed) {
        log().write("MGameController: the mission is complete; the player's death fails nothing");
        return;
    }
    outcome_ = Outcome::Failed;
    // outcome_ is already Failed at this point, so a kill reported while the subscribers run
    // cannot complete the mission.
    if (playerDead.hasSubscribers()) playerDead.raise();
    Show(missionFailedDialog, true, "missionFailedDialog");
}

void MGameController::ChangeWaterFollowCam() {
    PointWaterAt(skipped_.need(*this, bulletFollowCamera, "bulletFollowCamera"));
}

void MGameController::ChangeWaterMainCamera() { PointWaterAt(skipped_.need(*this, mainCamera, "mainCamera")); }

// The water keeps its camera when there is none to point it at.
void MGameController::PointWaterAt(eng::Camera* camera) {
    if (!camera) return;
    if (WaterRenderer* water = skipped_.need(*this, waterRenderer, "waterRenderer")) water->SetRenderCamera(camera);
}

void MGameController::Show(const eng::Ref<eng::GameObject>& object, bool shown, std::string_view field) {
    if (eng::GameObject* o = skipped_.need(*this, object, field)) o->setActive(shown);
}
