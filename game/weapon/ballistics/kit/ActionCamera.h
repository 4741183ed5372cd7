#pragma once
// Bullet-camera kit: the action camera that rides beside a bullet and then watches the impact.
// The presets (see ActionPreset.h) set its fields and call its operations; it does the rest.
//
// Every frame (all durations in REAL seconds, start times are realtimeSinceStartup):
//   - in action: moves toward its target position (blended, or there at once), following the
//     look-at object when `followMode` is set, and turns to look at `lookAt` (else at
//     `lookAtPosition`); after `actionDuration` it leaves action and switches itself off.
//   - in charge of the time scale (`timeScaleInCharge`): eases the scale toward `timeScaleTarget`
//     and claims it (TimeManager::claimTimeScale), so slow motion still owns it; once
//     `slowTimeDuration` has run out it gives up the charge with target 1, writing 1 if slow
//     motion still owns the scale. If anything else wrote the time scale meanwhile (a pause,
//     a dialog) it gives up the charge without writing.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}
class ActionPreset;

class ActionCamera : public eng::Component {
public:
    // Scene-configured.
    eng::Ref<ActionPreset> Preset;  // the preset in use; bullets report to it
    float cameraLength = 5.0f;      // units; see SetPositionDistance
    float easeRate = 4.0f;          // per real second: time-scale and position blending
    // Set by the presets.
    eng::Ref<eng::GameObject> lookAt;      // object looked at; empty = look at lookAtPosition
    eng::Ref<eng::GameObject> lookAtRoot;  // the detected target's root object
    bool followMode = false;
    float actionDuration = 0.0f;    // real seconds
    double actionStart = 0.0;       // realtimeSinceStartup
    float slowTimeDuration = 0.0f;  // real seconds
    double slowTimeStart = 0.0;
    float timeScaleTarget = 1.0f;
    bool timeScaleInCharge = false;
    float distanceMultiplier = 1.0f;
    glm::vec3 cameraOffset{0.0f};
    glm::vec3 lookAtPosition{0.0f};
    bool collisionEnabled = false;
    bool inAction = false;
    bool detected = false;
    bool hitTarget = false;
    glm::vec3 hitPoint{0.0f};
    glm::vec3 targetPosition{0.0f};

    // Takes charge of the time scale toward `target`; the slow time starts now.
    void takeTimeScale(float target, float realSeconds);
    // Puts the camera in action and switches it on.
    void setTarget();
    // Makes `position` the target position; when `blend` is false the camera goes there now.
    void SetPosition(glm::vec3 position, bool blend);
    // As SetPosition with position + (-forward + cameraOffset) x cameraLength x
    // distanceMultiplier.
    void SetPositionDistance(glm::vec3 position, bool blend);

    void Update() override;

private:
    void updateTimeScale();
    void updatePlacement();
    eng::Ref<eng::GameObject> rideObject_;  // the bullet the camera rides beside
    glm::vec3 followOffset_{0.0f};
    bool freshTimeRequest_ = false;
};
