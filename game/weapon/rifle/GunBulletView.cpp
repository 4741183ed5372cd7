// The rifle's bullet view: on a locked shot at the last animal of a mission the follow camera
// glides into place, rides the bullet in heavy slow motion, and the late step hands the view
// back once the lock drops or the bullet is gone.
//
// Launch timing, game seconds (at the 0.01 time scale of the start each lasts 100x longer in
// real time): 0.0455 glide | 0.0001 attach | 0.002 flight on | 0.008 | 0.008 | 0.004 rig back.
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FocusBlur.h"
#include "engine/camera/TrailRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Image.h"
#include "game/weapon/ballistics/TimeManager.h"
#include "game/weapon/ballistics/bulletDetector.h"
#include "game/weapon/ballistics/follow.h"
#include "game/weapon/rifle/Gun.h"
#include "game/weapon/rifle/kit/SmoothFollow.h"

namespace {
void enableChildAnimator(eng::GameObject& bullet, std::size_t index) {
    eng::Transform* child = bullet.transform().child(index);
    if (!child) return;
    if (auto* animator = child->gameObject().getComponent<eng::Animator>()) animator->setEnabled(true);
}

void deactivateChild(eng::GameObject& bullet, std::size_t index) {
    if (eng::Transform* child = bullet.transform().child(index)) child->gameObject().setActive(false);
}
}  // namespace

// The bullet detector of the scene; a detector that is gone is skipped.
void Gun::slowMotion(float timeValue, float duration) {
    if (bulletDetector* detector = bulletDetector::instance.get()) {
        detector->slowMotionNow(timeValue, duration);
    } else {
        missing("bulletDetector.instance", "the bullet view's slow motion is skipped");
    }
}

void Gun::startBulletView() {
    if (eng::Camera* follower = followCam.get()) {
        if (auto* pose = followInitialPosition.get()) {
            follower->transform().setRotation(pose->rotation());
        } else {
            missing("followInitialPosition", "the follow camera keeps its rotation");
        }
        // Its object too: what rides on the follow camera (the mission's water switch) comes
        // and goes with the view.
        follower->gameObject().setActive(true);
        follower->setEnabled(true);
    } else {
        missing("followCam", "the bullet view shows nothing");
    }
    if (auto* glow = fireGlow.get()) glow->setActive(true);
    eng::Camera* main = NormalCamera.get();
    if (!main) missing("NormalCamera", "the bullet view does not start");
    // With the main camera already off another view is showing: the bullet stays inert.
    if (!main || !main->enabled()) return;
    main->setEnabled(false);
    if (auto* weaponView = gunCam.get()) {
        weaponView->setEnabled(false);
    } else {
        missing("gunCam", "the weapon view stays on");
    }
    if (auto* model = firstGun.get()) {
        model->setActive(true);
    } else {
        missing("firstGun", "no rifle model is shown");
    }
    for (const auto& part : gunHideParts) {
        if (part) part->setActive(false);
    }
    if (eng::GameObject* animalView = engine().find("AnimalCamera")) {
        if (auto* camera = animalView->getComponent<eng::Camera>()) camera->setEnabled(false);
    }
    if (auto* manager = time.get()) {
        manager->DoSlowotion(0.01f, 300.0f);
    } else {
        missing("time", "the bullet view runs at normal speed");
    }
    if (!followCamEndPosition) missing("followCamEndPosition", "the follow camera does not glide");
    if (eng::Camera* follower = followCam.get(); follower && followCamEndPosition) {
        engine().service<eng::TweenService>().moveTo(follower->transform(),
                                                     followCamEndPosition->transform().position(), 0.045f);
    }
    if (auto* overlay = chosenOverlay()) overlay->gameObject().setActive(false);
    if (auto* aim = simpleAim.get()) aim->gameObject().setActive(false);
    startRoutine("GunParts", GunParts());
}

eng::Routine Gun::GunParts() {
    co_await eng::WaitForSeconds{0.0455};
    if (eng::GameObject* shot = bullet.get(); shot && followCam) {
        eng::Transform& camera = followCam->transform();
        engine().service<eng::TweenService>().lookAt(camera, shot->transform().position(), 0.01f);
        camera.setParent(&shot->transform(), true);
    }
    co_await eng::WaitForSeconds{0.0001};
    bulletOn();
    slowMotion(0.004f, 400.0f);
    co_await eng::WaitForSeconds{0.002};
    if (eng::GameObject* shot = bullet.get()) enableChildAnimator(*shot, 0);
    co_await eng::WaitForSeconds{0.008};
    if (eng::GameObject* shot = bullet.get()) enableChildAnimator(*shot, 1);
    co_await eng::WaitForSeconds{0.008};
    if (eng::GameObject* shot = bullet.get()) {
        deactivateChild(*shot, 0);
        deactivateChild(*shot, 1);
        if (eng::Camera* follower = followCam.get()) {
            if (auto* smooth = follower->getComponent<SmoothFollow>()) smooth->setEnabled(true);
            if (auto* blur = follower->getComponent<eng::FocusBlur>()) blur->setEnabled(true);
        }
        if (auto* trail = shot->getComponent<eng::TrailRenderer>()) trail->setEnabled(true);
    }
    slowMotion(0.3f, 400.0f);
    co_await eng::WaitForSeconds{0.004};
    if (auto* glow = fireGlow.get()) glow->setActive(false);
    if (auto* model = firstGun.get()) model->setActive(false);
    for (const auto& part : gunHideParts) {
        if (part) part->setActive(true);
    }
}

void Gun::LateUpdate() {
    eng::GameObject* shot = bullet.get();
    if (shot && camDetachChk) {
        if (eng::Camera* follower = followCam.get()) follower->transform().setParent(nullptr, true);
        camDetachChk = false;
    }
    if (!follow::followChk || !shot) {
        if (eng::Camera* main = NormalCamera.get(); main && !main->enabled()) {
            main->setEnabled(true);
            if (auto* weaponView = gunCam.get()) weaponView->setEnabled(true);
        }
        if (eng::Camera* follower = followCam.get()) {
            follower->setEnabled(false);
            follower->gameObject().setActive(false);
        }
        return;
    }
    if (!tempChk) return;
    if (eng::Transform* point = shot->transform().find("point2")) glideFollowCam(*point);
}

// A new glide toward the point each frame. Only the newest glide shows (the tween made last
// writes last), so the one before is cancelled rather than left to pile up under slow motion.
void Gun::glideFollowCam(eng::Transform& point) {
    eng::Camera* follower = followCam.get();
    if (!follower) return;
    auto& tweens = engine().service<eng::TweenService>();
    if (glide_ != 0) tweens.cancel(glide_);
    glide_ = tweens.moveTo(follower->transform(), point.position(), 0.1f).id();
}

// Every bullet's hand-back calls this, also on rifles that have no bullet view: an empty
// follow camera is skipped quietly here and named when a bullet view would need it.
void Gun::CamReset() {
    bulletRayHit::Bullet_hitted = false;
    TimeManager::backToNormalTime(clock());  // behind a pause, only what resume gives back
    if (eng::Camera* follower = followCam.get()) {
        eng::Transform& camera = follower->transform();
        if (eng::Camera* main = NormalCamera.get()) camera.setParent(&main->transform(), true);
        if (auto* smooth = follower->getComponent<SmoothFollow>()) smooth->setEnabled(false);
        camera.setLocalPosition({-0.545f, 0.06999969f, -0.982f});
        camera.setLocalEulerAngles({0.0f, 27.055f, 0.0f});
    }
    if (auto* aim = simpleAim.get()) aim->gameObject().setActive(true);
}
