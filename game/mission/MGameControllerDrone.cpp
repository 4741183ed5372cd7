// MGameController: moving the player between walking and flying the drone.
//
//   state                 | player                        | panels            | buttons
//   ----------------------+-------------------------------+-------------------+------------------
//   walking               | active, no parent             | on-foot shown     | drive (by area)
//   flying (ActivateDrone)| inactive, sitting on the seat | drone panel shown | eject shown
//   EjectFromDrone        | back to walking, set down where the seat is
#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/mission/DroneActivator.h"
#include "game/mission/MGameController.h"
#include "game/mission/kit/MiniMap.h"

void MGameController::ActivateDrone() {
    log().write("Drone Active");
    Show(player, false, "player");
    Show(droneCamera, true, "droneCamera");
    if (eng::GameObject* cameraObject = droneCamera.get()) {
        auto* camera = cameraObject->getComponent<eng::Camera>();
        if (!camera) skipped_.report(*this, "camera on droneCamera");
        PointWaterAt(camera);
    }
    SeatPlayer();
    Show(playerUIPanel, false, "playerUIPanel");
    Show(playerUIPanel2, false, "playerUIPanel2");
    Show(dronePanel, true, "dronePanel");
    if (DroneActivator* activator = skipped_.need(*this, droneActivator, "droneActivator")) {
        activator->TurnMotorOnOrOff(true);
    }
    Show(ejectButton, true, "ejectButton");
}

// The player rides on the seat itself, heading kept, so that leaving sets it down exactly
// where the seat is, wherever the drone has flown.
void MGameController::SeatPlayer() {
    eng::GameObject* rider = player.get();
    eng::Transform* seat = skipped_.need(*this, playerHolder, "playerHolder");
    if (!rider || !seat) return;
    rider->transform().setParent(seat, true);
    rider->transform().setLocalPosition(glm::vec3(0.0f));
}

void MGameController::EjectFromDrone() {
    TrackPlayerOnMiniMap();
    log().write("Drone DeActive");
    Show(droneCamera, false, "droneCamera");
    ChangeWaterMainCamera();
    if (eng::GameObject* walker = skipped_.need(*this, player, "player")) {
        walker->transform().setParent(nullptr, true);
        walker->setActive(true);
    }
    Show(playerUIPanel, true, "playerUIPanel");
    Show(playerUIPanel2, true, "playerUIPanel2");
    Show(dronePanel, false, "dronePanel");
    if (DroneActivator* activator = skipped_.need(*this, droneActivator, "droneActivator")) {
        activator->TurnMotorOnOrOff(false);
    }
    Show(ejectButton, false, "ejectButton");
}

void MGameController::TrackPlayerOnMiniMap() {
    if (!player) return;
    MiniMap* map = miniMap.get();
    if (!map) map = engine().findObjectOfType<MiniMap>();
    if (map) {
        map->SetPlayer(player->transform());
    } else {
        skipped_.report(*this, "miniMap");
    }
}
