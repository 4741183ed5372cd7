// Bullet life: set-up, launch, per-step flight and the hand-back to the rifle. The casts live
// in BulletFlightCasts.cpp.
#include "game/weapon/ballistics/BulletFlight.h"

#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/journal/ShotReport.h"
#include "game/weapon/ballistics/bulletRayHit.h"
#include "game/weapon/ballistics/follow.h"
#include "game/weapon/ballistics/kit/ActionCamera.h"
#include "game/weapon/ballistics/kit/ActionPreset.h"

namespace {
constexpr float kStillStretch = 0.2f;  // what a bullet that did not move counts as travelled
constexpr double kLifeSlack = 1e-9;    // game seconds: the LifeTime removal falls due within this

// `v` normalised, or `fallback` when it has no direction.
glm::vec3 directionOf(glm::vec3 v, glm::vec3 fallback) {
    const float length = glm::length(v);
    return length > 1e-12f ? v / length : fallback;
}
}  // namespace

void BulletFlight::Awake() {
    initialPosition = transform().position();
    auto* camera = engine().findObjectOfType<ActionCamera>();
    if (!camera) return;
    actionPreset = camera->Preset;
    if (ActionPreset* preset = actionPreset.get()) preset->Shoot(gameObject());
}

void BulletFlight::OnEnable() {
    if (launched_) return;
    launched_ = true;
    launch();
}

eng::Rigidbody* BulletFlight::body() const { return getComponent<eng::Rigidbody>(); }

void BulletFlight::launch() {
    eng::Transform& node = transform();
    initialDirection = node.forward();
    initialVelocity = initialDirection * MuzzleVelocity;
    pointShoot = latestPosition = node.position();
    eng::Rigidbody* rb = body();
    if (rb) {
        rb->mass = 1.0f;
        rb->drag = 0.0f;
        rb->angularDrag = 0.0f;
    } else {
        log().error("BulletFlight on '" + gameObject().name() + "': no Rigidbody; the bullet cannot fly");
    }
    destroyed = hited = firsthited = false;
    const bulletRayHit* rifle = bulletRayHit::currentRifle ? bulletRayHit::currentRifle() : nullptr;
    shot_ = ShotReport::fired(time().time(), rifle ? std::string_view(rifle->gameObject().name()) : "");
    if (!hitCast(CastMode::Launch)) {
        if (rb && rb->useGravity) {
            predictTrajectory();
        } else {
            farLookAhead();
        }
    }
    engine().destroy(gameObject(), static_cast<double>(LifeTime));
    lifeEnd_ = time().time() + static_cast<double>(LifeTime);
    if (rb) rb->setVelocity(initialVelocity);
    node.setForward(directionOf(initialVelocity, initialDirection));
}

void BulletFlight::FixedUpdate() {
    if (eng::Rigidbody* rb = body()) {
        const glm::vec3 velocity = rb->velocity();
        if (glm::length(velocity) > 1e-12f) transform().setForward(velocity);
    }
    if (!destroyed) {
        hitCast(CastMode::Flight);
        if (!hited) closeLookAhead();
    }
    latestPosition = transform().position();
}

void BulletFlight::Update() {
    runningmMagnitude = glm::distance(latestPosition, transform().position());
    if (runningmMagnitude <= 0.0f) runningmMagnitude = kStillStretch;
}

void BulletFlight::LateUpdate() {
    if (endsThisFrame_ || time().time() + kLifeSlack >= lifeEnd_) releaseFollowCamera();
}

// The rifle's follow camera off the bullet (it may ride on it, or on one of its children).
void BulletFlight::releaseFollowCamera() {
    bulletRayHit* gun = bulletRayHit::currentRifle ? bulletRayHit::currentRifle() : nullptr;
    eng::Camera* camera = gun ? gun->bulletCamera() : nullptr;
    if (!camera) return;
    for (eng::Transform* up = camera->transform().parent(); up; up = up->parent()) {
        if (up == &transform()) {
            camera->transform().setParent(nullptr, true);
            return;
        }
    }
}

// The view goes back to the rifle; a rifle that is gone is skipped.
void BulletFlight::OnDestroy() {
    if (bulletRayHit* gun = bulletRayHit::currentRifle ? bulletRayHit::currentRifle() : nullptr) gun->bulletGone();
    follow::followChk = false;
}
