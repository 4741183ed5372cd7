#pragma once
// On the drone: offers the drive button while the player stands in the boarding area, and
// switches the drone's motor on (boarding) and off (ejecting).
//
//   state                          | gravity | controller | boarding area | body collider | drive
//   -------------------------------+---------+------------+---------------+---------------+------
//   parked, player away            | on      | off        | on            | on            | hidden
//   parked, player in the area     | on      | off        | on            | on            | shown
//   flying (TurnMotorOnOrOff true) | off     | on         | off           | off           | hidden
//
// While flying, the time manager's `isDriving` is set (slow motion leaves the time scale alone)
// and the flying sound plays. The drive button is MGameController.Instance's `drivingButton`.
// Missing references are skipped.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SkippedRefs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"

class DroneFlightController;
class TimeManager;

class DroneActivator : public eng::Component {
public:
    eng::Ref<eng::Rigidbody> rigidbody;
    eng::Ref<eng::BoxCollider> boxCollider;      // the drone's body
    eng::Ref<eng::BoxCollider> playerEnterArea;  // trigger box: the boarding area
    eng::Ref<eng::Slider> slider;                // kept for content; unused
    eng::Ref<eng::Slider> zoomSlider;            // the rifle's zoom slider: 0 on boarding
    eng::Ref<eng::AudioSource> flyingSound;
    eng::Ref<DroneFlightController> paDroneController;
    eng::Ref<TimeManager> timeManager;

    void OnEnable() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

    void TurnMotorOnOrOff(bool isOn);

private:
    void MotorOn();
    void MotorOff();
    void ShowDriveButton(bool shown);
    void SetGravity(bool on);
    void SetDriving(bool driving);
    void SetEnabled(const eng::Ref<eng::BoxCollider>& collider, bool on, const char* field);

    eng::SkippedRefs skipped_;
};
