#pragma once
// The mission scene's controller: activates the chosen mission, keeps the kill counter text,
// shows the completion and failure dialogs, points the water renderer at the camera in use,
// and moves the player between walking and flying the drone.
//
// `Instance` is set in Awake (the latest created wins) and reads empty once it is removed.
//
// Flow of one mission (game time is scaled):
//   Start                 -> ActivateMission: missions[MissionNumber] active (its set-up runs),
//                            counter "0/target"
//   each kill             -> UpdateAnimalKilledText (DamageManager.Die)
//   target reached        -> MissoinComplete: ActivateMissionCompleteDialog 3 s later
//                            (mission object inactive, its animals removed; dialog shown)
//   player health <= 0    -> MissionFailed: playerDead raised, failure dialog shown
//
// One outcome per mission, from its activation on: once the completion is on its way a death
// changes nothing (no failure dialog under the completion, which pays and unlocks), and once
// the mission failed a last kill (a bullet still in flight) completes nothing.
//
// A MissionNumber outside `missions` activates and deactivates nothing (logged once per call).
// Every other empty reference is skipped, named in the log the first time.
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SkippedRefs.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/mission/OwnedEvent.h"
#include "game/mission/kit/WaterRenderer.h"

class DroneActivator;
class MObjectiveDialog;
class MiniMap;

class MGameController : public eng::Component {
public:
    static eng::Ref<MGameController> Instance;
    // Raised when the mission fails; the mission animals subscribe while active.
    static OwnedEvent playerDead;

    eng::Ref<eng::GameObject> player;          // the player on foot (rifle, camera)
    eng::Ref<eng::GameObject> playerUIPanel;   // on-foot controls
    eng::Ref<eng::GameObject> playerUIPanel2;  // on-foot HUD
    eng::Ref<eng::GameObject> dronePanel;      // drone controls
    eng::Ref<eng::GameObject> droneCamera;     // the drone's camera object
    eng::Ref<eng::Transform> playerHolder;     // the seat that carries the player while flying
    eng::Ref<DroneActivator> droneActivator;
    eng::Ref<eng::GameObject> drivingButton;  // board the drone
    eng::Ref<eng::GameObject> ejectButton;    // leave the drone
    eng::Ref<eng::GameObject> drone;
    std::vector<eng::Ref<eng::GameObject>> missions;  // index = MissionNumber
    eng::Ref<MObjectiveDialog> objectiveDialog;
    eng::Ref<eng::GameObject> missionCompleteDialog;
    eng::Ref<eng::GameObject> missionFailedDialog;
    eng::Ref<WaterRenderer> waterRenderer;  // its render camera follows the camera in use
    eng::Ref<eng::Camera> bulletFollowCamera;
    eng::Ref<eng::Camera> mainCamera;
    eng::Ref<eng::GameObject> bloodImage;  // blood flash shown on a bite
    eng::Ref<eng::Text> animalKillCountText;
    eng::Ref<MiniMap> miniMap;  // tracks the player's transform; found in the scene when empty

    void Awake() override;
    void Start() override;

    void ActivateMission();
    // Counter text: killedAnimalCount "/" totalAnimalToKill, e.g. "2/5".
    void UpdateAnimalKilledText();
    // Schedules ActivateMissionCompleteDialog after 3 s of scaled game time; while one is
    // pending, further calls (kills past the target) change nothing.
    void MissoinComplete();
    void ActivateMissionCompleteDialog();
    // Raises playerDead (if anyone listens) and shows the failure dialog; time scale untouched.
    // Each further call repeats both, unless the mission's completion came first.
    void MissionFailed();
    void ChangeWaterFollowCam();
    void ChangeWaterMainCamera();

    // Drone: boarding (drive button) and leaving (eject button).
    void ActivateDrone();
    void EjectFromDrone();

private:
    eng::GameObject* CurrentMission(const char* caller);
    void PointWaterAt(eng::Camera* camera);
    void SeatPlayer();
    void TrackPlayerOnMiniMap();
    void Show(const eng::Ref<eng::GameObject>& object, bool shown, std::string_view field);

    enum class Outcome { None, Completed, Failed };
    Outcome outcome_ = Outcome::None;  // of the mission activated last

    eng::SkippedRefs skipped_;
};
