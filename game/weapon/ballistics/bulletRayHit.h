#pragma once
// The bullet's look-ahead detection while a locked bullet flies (one per bullet, on the bullet
// template; its forward axis is the flight direction). It confirms that the path ends in a
// target, drops the lock when an obstacle is in the way, slows time down at the last moment,
// decides and pays the scored body part and sets the shot-zone flags the level objectives read.
//
// Every physics step, only while follow::followChk is set:
//   state                     | ray            | target                 | anything else
//   --------------------------+----------------+------------------------+-------------------------
//   searching (!firstDetecte) | 2000 units     | firstDetecte = true    | followChk = false
//   firstDetecte              | 30 units       | runningDetect = true   | camDetachChk, followChk off
//   runningDetect             | 1 unit: score the zone once; then 10 units: target -> zone
//                             | flags + DoSlowotion(0.015, 400); other -> camDetachChk, followChk off
// A target is a collider whose object carries a BulletHitReceiver. Rays start at the
// component's position along its forward axis, on the default layers.
//
// `Gun` derives from this class and replaces its creation, start and physics-step handlers,
// so the look-ahead never runs on a rifle.
//
// The rifle and the hunt HUD build on this library, so the bullets reach them only through
// what is declared here: `camDetachChk` (Gun.camDetachChk), the rifle's side of a bullet
// (`currentRifle`, `bulletCamera`, `bulletGone`, which Gun fills in) and the HUD's zone score
// display (`hudZoneScore`, plugged in by the HUD as it wakes).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Camera;
class Log;
struct RaycastHit;
}  // namespace eng

class bulletRayHit : public eng::Component {
public:
    // Per bullet.
    bool firstDetecte = false;   // the long look-ahead has seen a target
    bool runningDetect = false;  // the running look-ahead has seen a target

    // Shared for the run of the game.
    static bool Bullet_hitted;               // a zone score was paid; cleared only by Gun::CamReset
    static bool lung_s;                      // a target object named "LungAnim" was met (cleared per bullet)
    static bool Heart_s;                     // ... named "Heart" (never cleared)
    static bool brain_s;                     // ... named "Brain Prefeb" (never cleared)
    static bool Head_s;                      // ... tagged "Head" (never cleared)
    static bool Body_s;                      // ... tagged "Body" (never cleared)
    static eng::Ref<bulletRayHit> instance;  // the latest created
    // Gun.camDetachChk: set here to release the follow camera from the bullet; the rifle
    // clears it late in the frame when it acts on it.
    static bool camDetachChk;

    void Awake() override;
    // Gun.camDetachChk = false; lung_s = false.
    void Start() override;
    void FixedUpdate() override;

    void FirstDetected();
    void RunningDetected();
    void HittingDetect();

    // One row of the zone scoring table (tag of the last cast-all entry -> payout).
    struct ZoneScore {
        const char* tag;
        int hitTextChild;  // child of the HUD's hitText shown
        const char* scoreText;
        int coins;
    };
    // In test order: "Head", "Brain", "Heart", "Lungs", "Body".
    static const ZoneScore* zoneScoreFor(const std::string& tag);

    // True when the hit collider's object carries a hit receiver (a target).
    static bool isTarget(const eng::RaycastHit& hit);

    // ---- Upward, plugged in from above ----
    // Gun.instance as the bullets see it (the rifle plugs this in as it starts); null: none.
    static bulletRayHit* (*currentRifle)();
    // The HUD's zone label and score text for a paid zone (the hunt HUD plugs this in as it
    // wakes); null: no HUD, nothing shown.
    static void (*hudZoneScore)(const ZoneScore& row, eng::Log& log);
    // The rifle's side of a bullet (Gun overrides both): the camera that may ride on a flying
    // bullet, and what a bullet's end gives back (the view back to the rifle).
    virtual eng::Camera* bulletCamera() { return nullptr; }
    virtual void bulletGone() {}

private:
    void scoreZone();
    void setZoneFlags(const eng::RaycastHit& hit);
};
