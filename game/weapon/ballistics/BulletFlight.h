#pragma once
// The bullet: launched at its muzzle velocity along its forward axis and carried by the
// physics engine; every physics step it casts back over the stretch it has just travelled
// (fast bullets march), processes what it passed through nearest first, calls the struck hit
// receivers and sends the damage messages. It reports its flight to the bullet-camera preset
// in use and hands the view back to the rifle when its object is destroyed.
//
// Lifecycle:
//   Awake      set-up: initialPosition; actionPreset from the first action camera; Shoot.
//   OnEnable   first time only: launch (launch cast, far look-ahead or trajectory prediction,
//              LifeTime destruction, velocity).
//   FixedUpdate  forward = velocity; hit cast over the last stretch unless `destroyed`; close
//              look-ahead until `hited`; latestPosition.
//   Update     runningmMagnitude (0.2 when the bullet did not move).
//   LateUpdate in the frame the bullet ends (a hit cast found a candidate, or its LifeTime is
//              up): the rifle's follow camera, when it rides on the bullet, is unparented
//              keeping its world placement. A removed object's children go before its own
//              components, so the hand-back alone would come too late to save the camera.
//   OnDestroy  hand-back to Gun.instance (skipped when the rifle is gone).
// Any candidate of a hit cast dooms the object at the end of that frame.
//
// Messages: every receiver hit sends the damage message (`DamageMethodName`, `Damage` as a
// float) up from the struck collider's object through its parents, and the hit message
// (`DoHitMethodName`, no argument) up from the bullet. Whatever registers an operation of that
// name takes it; the health of a character above several zones (DamageCharacter) counts one
// bullet once, since the zones tell it which bullet struck before the message follows. An
// animal's DamageManager registers no such operation: its zones' OnHit does its damage.
//
// The bullet never hits or detects colliders tagged like itself, so bullet templates carry a
// tag of their own.
//
// The hit zones read `pointShoot` (shot distance), `Damage`, `HitForce` and
// `initialDirection` (the forward direction at launch). Units: world units, seconds of game
// time.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace eng {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace eng
class ActionPreset;
class BulletHitReceiver;

class BulletFlight : public eng::Component {
public:
    // Every layer but 2, 4, 26, 27 and 29.
    static constexpr eng::LayerMask kHitCastLayers = 0xD3FFFFEBu;

    // Scene-configured (start values as given).
    eng::Ref<eng::GameObject> ParticleHit;  // spawned on colliders without a hit receiver
    bool ParticleSticky = false;            // spawned particles become children of the collider
    int Damage = 10;
    std::string DamageMethodName = "ApplyDamage";  // sent up from the struck collider (float)
    std::string DoHitMethodName = "DoHit";         // sent up from the bullet, no argument
    float MuzzleVelocity = 790.0f;                 // units per second
    int LifeTime = 3;                              // seconds of game time after launch
    int HitCountMax = 10;
    int HitForce = 3000;
    bool DestroyWhenHit = true;
    float RunningRaylength = 40.0f;
    float FirstRaylength = 20.0f;
    float DetectorLength = 2000.0f;  // far look-ahead length; trajectory step count
    std::vector<std::string> IgnoreTag{"Player"};
    std::vector<std::string> DestroyerTag{"scene"};
    eng::Ref<eng::GameObject> lineRenderer;  // optional debug line template (a LineRenderer)

    // Flight state.
    bool hited = false;       // a flight cast processed a hit
    bool firsthited = false;  // the launch cast processed a hit
    bool destroyed = false;   // ended: no more hit casts
    eng::Ref<ActionPreset> actionPreset;
    glm::vec3 pointShoot{0.0f};
    glm::vec3 initialPosition{0.0f};
    glm::vec3 initialVelocity{0.0f};
    glm::vec3 initialDirection{0.0f, 0.0f, 1.0f};
    std::vector<eng::Ref<eng::Collider>> hittedList;
    float runningmMagnitude = 0.0f;
    glm::vec3 latestPosition{0.0f};
    int hitcount = 0;
    bool targetdetected = false;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    bool launched() const { return launched_; }

private:
    enum class CastMode { Launch, Flight };
    struct Candidate {
        std::size_t index;
        float distance;
        std::string name;
        eng::Ref<eng::Collider> collider;  // skipped when an earlier hit removed it
    };
    void launch();
    bool hitCast(CastMode mode);
    std::vector<Candidate> collectCandidates(const std::vector<eng::RaycastHit>& hits);
    void processHit(CastMode mode, const eng::RaycastHit& hit, glm::vec3 direction);
    void hitReceiver(const eng::RaycastHit& hit, BulletHitReceiver& receiver, eng::GameObject*& particle,
                     double& particleSeconds);
    void drawDebugLine(glm::vec3 start, glm::vec3 direction, float length);
    void farLookAhead();
    void predictTrajectory();
    void closeLookAhead();
    bool ignoredTag(const std::string& tag) const;
    BulletHitReceiver* receiverOf(const eng::RaycastHit& hit) const;
    eng::Rigidbody* body() const;
    void releaseFollowCamera();
    bool launched_ = false;
    bool endsThisFrame_ = false;  // a hit cast scheduled the end-of-frame removal
    double lifeEnd_ = 0.0;        // game time the LifeTime removal falls due
    int shot_ = -1;               // this bullet's number in the level's shot report
};
