/*
 * Offers the drive button while something tagged Player is in the trigger, and switches the drone
 * between parked and flying. MotorOn and MotorOff set the same parts to opposite values, so a part
 * added to one needs its counterpart in the other. Each reference is checked by itself, so a
 * missing one does not stop the remaining steps.
 */
#include "game/mission/DroneActivator.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/mission/MGameController.h"
#include "game/mission/kit/DroneFlightController.h"
#include "game/weapon/ballistics/TimeManager.h"

// Only gravity is set here; the colliders, the flight controller and the button keep the state
// they already have.
void DroneActivator::OnEnable() { SetGravity(true); }

void DroneActivator::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    log().write("Player Enter");
    ShowDriveButton(true);
}

void DroneActivator::OnTriggerExit(eng::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    ShowDriveButton(false);
    log().write("Player Exit");
}

void DroneActivator::TurnMotorOnOrOff(bool isOn) {
    if (isOn) {
        MotorOn();
    } else {
        MotorOff();
    }
}

void DroneActivator::MotorOn() {
    if (eng::Slider* zoom = skipped_.need(*this, zoomSlider, "zoomSlider")) zoom->setValue(0.0f);
    SetGravity(false);
    SetDriving(true);
    // Clears any scale that slow motion left behind. isDriving is set just before, so slow motion
    // then leaves this 1 alone.
    time().setTimeScale(1.0f);
    if (DroneFlightController* flight = skipped_.need(*this, paDroneController, "paDroneController")) {
        // Reset while the controller is still off, so that flying starts from the start pose and
        // not from where the last flight ended.
        flight->ResetToStart();
        flight->setEnabled(true);
    }
    SetEnabled(playerEnterArea, false, "playerEnterArea");
    if (eng::AudioSource* sound = skipped_.need(*this, flyingSound, "flyingSound")) sound->Play();
    SetEnabled(boxCollider, false, "boxCollider");
    // Hidden directly, without relying on OnTriggerExit, since the boarding area has just been
    // switched off.
    ShowDriveButton(false);
}

void DroneActivator::MotorOff() {
    SetGravity(true);
    SetDriving(false);
    if (DroneFlightController* flight = skipped_.need(*this, paDroneController, "paDroneController")) {
        flight->setEnabled(false);
    }
    SetEnabled(playerEnterArea, true, "playerEnterArea");
    if (eng::AudioSource* sound = skipped_.need(*this, flyingSound, "flyingSound")) sound->Stop();
    SetEnabled(boxCollider, true, "boxCollider");
    // Offered at once, without waiting for a new trigger contact, so the player can board again
    // straight after leaving.
    ShowDriveButton(true);
}

void DroneActivator::ShowDriveButton(bool shown) {
    MGameController* controller = MGameController::Instance.get();
    eng::GameObject* button = controller ? controller->drivingButton.get() : nullptr;
    if (!button) {
        skipped_.report(*this, "drive button (MGameController.Instance.drivingButton)");
        return;
    }
    button->setActive(shown);
}

void DroneActivator::SetGravity(bool on) {
    if (eng::Rigidbody* body = skipped_.need(*this, rigidbody, "rigidbody")) body->useGravity = on;
}

void DroneActivator::SetDriving(bool driving) {
    if (TimeManager* manager = skipped_.need(*this, timeManager, "timeManager")) manager->isDriving = driving;
}

void DroneActivator::SetEnabled(const eng::Ref<eng::BoxCollider>& collider, bool on, const char* field) {
    if (eng::BoxCollider* box = skipped_.need(*this, collider, field)) box->setEnabled(on);
}
