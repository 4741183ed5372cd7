#pragma once
// The sniper rifle the player holds: one component per rifle model, on the rifle's view model
// under the first-person rig. It owns the fire cycle (fire-rate gate, bolt or semi-automatic
// action, magazine, reserve, reload), the scope (zoom levels as the main camera's field of
// view, zoom slider, overlays, scoped look sensitivity), view-model sway, kicks, casings,
// sounds, and the spawning and aiming of each bullet. On a locked-on shot at the last animal
// of a mission it runs its own bullet view (GunParts): a follow camera rides the bullet in
// heavy slow motion.
//
// Clocks: every gate and wait below is in game (scaled) seconds unless it says otherwise; the
// zoom easing is per frame, the sway per physics step.
//
// Fire-cycle state machine (`gunState`, run every frame while `Active` and an animation
// player exists):
//
//   state  meaning                 per-frame rule
//   0      ready                   chamber empty: magazine empty -> 3; else bolt clip (0.5 s
//                                  fade) becomes default, bolt-start sound, Clip - 1 -> 2
//   1      cooling down            game time >= cooldowntime + CooldownTime -> 0
//   2      working the bolt        bolt clip past BoltTime: eject a casing once;
//                                  past 0.9: AmmoIn = 1, fade to idle, bolt-end sound -> 0
//   3      reload requested        no reload clip, or no reserve without InfinityAmmo -> 0;
//                                  else reload clip (0.5 s fade), unscope -> 4
//   4      reloading               reload clip past 0.8: refill from the reserve -> 0
//
//   Shoot: 0 -> 1 (bolt action) or stays 0 (semi-automatic); -> 3 whenever Clip <= 0 after
//   the shot. Reload: 0 -> 3 (the cartridges left in the magazine are dropped).
//
// Time scale: the rifle asks for normal time (DoSlowotion(1, 1)) every frame while no bullet
// of its exists, but only while slow motion still owns the time scale
// (TimeManager::ownsTimeScale): a freeze that a screen wrote holds.
//
// Gone objects: a bullet, the rifle singleton, the bullet detector or any scene reference
// that is gone reads empty and is skipped. A reference the rifle needs (main camera,
// crosshair, zoom slider, the bullet view's cameras, model and poses, the time manager, the
// bullet detector) is named once in the log the first time it is missed; the parts that may
// be left out (templates, casing spawn, sounds, look controller, muzzle glow) are skipped
// quietly. A zoom level or overlay index outside its list is named once and skipped.
//
// By name (scene controls, scenario scripts) OffsetAdjust takes its 2D vector as text,
// "x y" or "(x, y)".
#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SkippedRefs.h"
#include "engine/core/Transform.h"
#include "game/weapon/ballistics/bulletRayHit.h"

namespace eng {
class Animation;
class Time;
class AudioSource;
class Camera;
class Image;
class Slider;
}  // namespace eng

class TimeManager;
class FPSInputController;
class FPSLookController;

// Derives from the look-ahead base: its own creation, start and physics-step handlers replace
// the base's, so the base's per-step detection never runs on a rifle. The inherited per-bullet
// flags play no part here.
class Gun : public bulletRayHit {
public:
    // The rifle that started last (empty once it is removed). The HUD reaches the scope
    // overlays and the zoom slider through it.
    static eng::Ref<Gun> instance;
    // camDetachChk (declared by the base, which sets it): the bullet detection releases the
    // follow camera from the bullet; cleared late in the frame when acted on.

    // ---- Scene-configured (defaults are the values a new rifle starts with) ----
    bool Active = true;                   // the selected rifle; nothing runs while false
    eng::Ref<eng::GameObject> Bullets;    // bullet template (BulletFlight, TrailRenderer off)
    eng::Ref<eng::GameObject> Shell;      // casing template with a rigid body
    eng::Ref<eng::Transform> ShellSpawn;  // casing spawn point; right axis = ejection
    eng::Ref<eng::Camera> NormalCamera;   // the main camera; its field of view is the zoom
    float FireRate = 0.2f;                // s of game time between two shots (minimum)
    float KickPower = 10.0f;              // vertical kick handed to the look controller
    std::vector<float> ZoomFOVLists;      // degrees per zoom level; 0 is the weakest
    int IndexZoom = 0;                    // current zoom level
    glm::vec2 Offset{0.0f, 0.0f};         // aim offset, x 0.001 on the bullet direction
    float CooldownTime = 0.8f;            // s after a bolt-action shot before the bolt
    float BoltTime = 0.35f;               // normalised bolt-clip time of the ejection
    bool HideGunWhileZooming = true;
    eng::AudioClip SoundGunFire, SoundBoltStart, SoundBoltEnd, SoundReloadStart, SoundReloadEnd;
    float MouseSensitive = 1.0f;  // look sensitivity unscoped
    bool Zooming = false;         // scoped
    bool SemiAuto = false;
    bool InfinityAmmo = true;  // reloads do not draw on the reserve
    int BulletNum = 1;         // bullets per shot
    int Spread = 0;            // random spread bound, in 0.001 units
    int Clip = 30;             // cartridges in the magazine
    int ClipSize = 30;
    int AmmoIn = 1;     // cartridge in the chamber (0 or 1)
    int AmmoPack = 90;  // reserve cartridges
    std::string IdlePose = "Idle", ShootPose = "Shoot", ReloadPose = "Reload", BoltPose = "Bolt";
    float fovTemp = 0.0f;                               // the camera's normal field of view (set at start)
    std::vector<eng::Ref<eng::Image>> crossHairOwnUse;  // three scope overlays
    eng::Ref<eng::Image> simpleAim;                     // aim crosshair; pure green = target lock
    eng::Ref<eng::Slider> mainSlider;                   // zoom slider, value = zoom level
    eng::Ref<TimeManager> time;                         // the scene's time manager

    // ---- Bullet view (scene-configured) ----
    eng::Ref<eng::Camera> followCam;     // carries SmoothFollow and FocusBlur, both off
    eng::Ref<eng::Camera> gunCam;        // weapon-view camera
    eng::Ref<eng::GameObject> firstGun;  // rifle model shown at the shot
    std::vector<eng::Ref<eng::GameObject>> gunHideParts;
    eng::Ref<eng::GameObject> followCamEndPosition;
    eng::Ref<eng::Transform> followInitialPosition;
    eng::Ref<eng::GameObject> fireGlow;  // muzzle glow: activated = playing
    bool tempChk = false;                // follow camera tracks the bullet's "point2"

    // ---- Internal ----
    float MouseSensitiveZoom = 0.5f;  // scoped look sensitivity (recomputed while scoped)
    bool boltout = false;             // casing of this bolt cycle already ejected
    float timefire = 0.0f;            // game time of the last shot
    float cooldowntime = 0.0f;        // game time of the last shot, for the cool-down
    int gunState = 0;
    eng::Ref<eng::AudioSource> audiosource;
    glm::quat rotationTemp{1.0f, 0.0f, 0.0f, 0.0f};  // view model's local rotation at creation
    glm::vec3 positionTemp{0.0f};                    // view model's local position at creation
    eng::Ref<FPSLookController> FPSmotor;
    eng::Ref<FPSInputController> fpsInputController;
    eng::Ref<eng::GameObject> bullet;  // the latest shot's bullet
    float magnitude = 0.0f;            // movement magnitude of the last physics step

    // ---- Operations ----
    void SetActive(bool active);
    void Shoot();
    void Reload();
    void Zoom();
    void ZoomToggle();
    void ZoomDelta(int plus);
    void OffsetAdjust(glm::vec2 adj);
    void ZoomButton();
    void ZoomButton1();
    void sliderValue();
    void bulletOn();
    // Bullet view
    eng::Routine GunParts();
    void CamReset();
    // What the bullets see of the rifle (bulletRayHit): the follow camera; a bullet's end
    // takes the follow camera off it, runs CamReset and stops the tracking (tempChk).
    eng::Camera* bulletCamera() override;
    void bulletGone() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void runStateMachine(eng::Animation& animation);
    void stateReady(eng::Animation& animation);
    void stateBolt(eng::Animation& animation);
    void startReloadClip(eng::Animation& animation);
    void stateReloadRequested(eng::Animation& animation);
    void stateReloading(eng::Animation& animation);
    void refill();
    void fireCartridge();
    void spawnBullet();
    void ejectShell();
    void returnToNormalTime();
    void applyLook();
    void easeZoom();
    void applyPitch();
    void startBulletView();
    void lateBulletView();
    eng::Image* chosenOverlay();
    void glideFollowCam(eng::Transform& point);
    void showScopeView(bool scoped);
    void playOneShot(const eng::AudioClip& clip);
    // One log line the first time for `key`: "Gun on 'PATH': WHAT".
    void reportOnce(const char* key, const std::string& what);
    // One log line per empty reference the first time it is needed: "has no <field>: <effect>".
    void missing(const std::string& field, const char* effect);
    void slowMotion(float timeValue, float duration);
    eng::Time& clock() const { return eng::Component::time(); }
    float now() const;

    std::uint64_t glide_ = 0;  // the follow camera's glide toward "point2", replaced each frame
    eng::SkippedRefs said_;
};
