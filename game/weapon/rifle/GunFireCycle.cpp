// The rifle's fire cycle: the shot, the bullets it spawns, casings, and the state machine of
// bolt and reload (table in Gun.h).
#include <glm/geometric.hpp>

#include "engine/animation/Animation.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/mission/MGameManager.h"
#include "game/weapon/ballistics/follow.h"
#include "game/weapon/rifle/Gun.h"
#include "game/weapon/rifle/kit/FPSLookController.h"

namespace {
const glm::vec4 kLockGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr float kFade = 0.5f;  // s of game time into the bolt and reload clips
}  // namespace

void Gun::Shoot() {
    // Strictly later than the gate: a call at exactly timefire + FireRate is refused.
    if (!Active || !(now() > timefire + FireRate) || gunState != 0) return;
    if (AmmoIn > 0) fireCartridge();
    if (Clip <= 0) gunState = 3;
}

void Gun::fireCartridge() {
    if (auto* look = FPSmotor.get()) look->verticalKick = KickPower;
    playOneShot(SoundGunFire);
    for (int i = 0; i < BulletNum; ++i) {
        if (Bullets) spawnBullet();
    }
    boltout = false;
    if (auto* animation = getComponent<eng::Animation>()) {
        animation->Stop();
        animation->Play(ShootPose);
    }
    timefire = cooldowntime = now();
    if (SemiAuto) {
        ejectShell();
        if (Clip <= 0) {
            gunState = 3;
        } else {
            Clip -= 1;
            AmmoIn = 1;
        }
    } else {
        gunState = 1;
        AmmoIn -= 1;
    }
}

// One bullet at the centre of the screen, aimed along the camera with the offset and spread.
void Gun::spawnBullet() {
    eng::Image* aim = simpleAim.get();
    if (!aim) missing("simpleAim", "no shot is locked on");
    follow::followChk = aim && aim->color == kLockGreen;
    eng::Camera* camera = NormalCamera.get();
    if (!camera) {
        reportOnce("NoCamera", "has no NormalCamera: no bullet is spawned");
        return;
    }
    // The centre pixel, a whole one (halves rounded down), as the screen's centre has always been found.
    const int centreX = camera->pixelWidth() / 2;
    const int centreY = camera->pixelHeight() / 2;
    const glm::vec3 centre = camera->screenToWorldPoint(static_cast<float>(centreX), static_cast<float>(centreY), 0.0f);
    eng::GameObject& copy = engine().instantiate(*Bullets, centre, camera->transform().rotation());
    bullet = &copy;
    const int r1 = random().range(-Spread, Spread);
    const int r2 = random().range(-Spread, Spread);
    const int r3 = random().range(-Spread, Spread);
    const glm::vec3 spread{Offset.x + static_cast<float>(r1), Offset.y + static_cast<float>(r2),
                           static_cast<float>(r3)};
    copy.transform().setForward(camera->transform().forward() + spread * 0.001f);

    // The bullet view needs its follow camera: a rig without one (the hunt rig) flies the bullet
    // as any other, or the main camera would go dark with nothing showing in its place.
    const MGameManager& mission = MGameManager::Instance();
    if (follow::followChk && bullet && followCam && mission.totalAnimalToKill - mission.killedAnimalCount == 1) {
        startBulletView();
        return;
    }
    invoke("bulletOn", 0.01);
}

// Acts on the bullet of the latest shot, whichever shot asked.
void Gun::bulletOn() {
    eng::GameObject* latest = bullet.get();
    if (!latest) return;
    if (eng::Component* flight = latest->getComponent("BulletFlight")) {
        flight->setEnabled(true);
    } else {
        reportOnce("NoFlight", "spawned a bullet without BulletFlight");
    }
}

void Gun::ejectShell() {
    eng::GameObject* shell = Shell.get();
    eng::Transform* spawn = ShellSpawn.get();
    if (!shell || !spawn) return;
    eng::GameObject& copy = engine().instantiate(*shell, spawn->position(), spawn->rotation());
    if (auto* body = copy.getComponent<eng::Rigidbody>()) {
        body->addForce(spawn->right() * 2.0f);
        body->addTorque(eng::toEulerDegrees(random().rotation()) * 10.0f);
    }
    engine().destroy(copy, 5.0);
}

void Gun::Reload() {
    if (gunState != 0) return;
    Clip = 0;
    AmmoIn = 0;
    gunState = 3;
}

void Gun::runStateMachine(eng::Animation& animation) {
    switch (gunState) {
        case 0: stateReady(animation); break;
        case 1:
            if (now() >= cooldowntime + CooldownTime) gunState = 0;
            break;
        case 2: stateBolt(animation); break;
        case 3: stateReloadRequested(animation); break;
        case 4: stateReloading(animation); break;
        default: break;
    }
}

void Gun::stateReady(eng::Animation& animation) {
    if (AmmoIn > 0) return;
    if (Clip <= 0) {
        gunState = 3;
        return;
    }
    animation.setDefaultClip(BoltPose);
    animation.CrossFade(BoltPose, kFade);
    gunState = 2;
    if (auto* look = FPSmotor.get(); look && Zooming) {
        look->cameraRotationOffset = {0.0f, 0.0f, 20.0f};
        look->verticalKick = 0.2f;
    }
    playOneShot(SoundBoltStart);
    Clip -= 1;
}

void Gun::stateBolt(eng::Animation& animation) {
    const eng::AnimationState* bolt = animation.state(BoltPose);
    // A rifle without its bolt clip would never chamber a cartridge again: chamber at once.
    const float progress = bolt ? bolt->normalizedTime() : 1.0f;
    if (!bolt) reportOnce("BoltClip", "has no bolt clip '" + BoltPose + "': the bolt is worked at once");
    if (progress > BoltTime && !boltout && Shell && ShellSpawn) {
        ejectShell();
        boltout = true;
        if (auto* look = FPSmotor.get(); look && Zooming) {
            look->cameraRotationOffset = {0.0f, 0.0f, -5.0f};
            look->verticalKick = 0.1f;
        }
    }
    if (progress > 0.9f) {
        AmmoIn = 1;
        gunState = 0;
        animation.CrossFade(IdlePose);
        playOneShot(SoundBoltEnd);
    }
}

void Gun::startReloadClip(eng::Animation& animation) {
    animation.setDefaultClip(ReloadPose);
    animation.CrossFade(ReloadPose, kFade);
    Zooming = false;
    playOneShot(SoundReloadStart);
}

void Gun::stateReloadRequested(eng::Animation& animation) {
    if (!animation.state(ReloadPose) || (AmmoPack <= 0 && !InfinityAmmo)) {
        gunState = 0;
        return;
    }
    startReloadClip(animation);
    gunState = 4;
}

void Gun::stateReloading(eng::Animation& animation) {
    const eng::AnimationState* reload = animation.state(ReloadPose);
    if (!reload) {
        gunState = 0;
        return;
    }
    if (animation.defaultClipName() != reload->name) startReloadClip(animation);
    if (reload->normalizedTime() <= 0.8f) return;
    gunState = 0;
    refill();
    if (Clip > 0) {
        animation.CrossFade(IdlePose);
        playOneShot(SoundReloadEnd);
    }
}

void Gun::refill() {
    if (InfinityAmmo) {
        Clip = ClipSize;
    } else if (AmmoPack >= ClipSize) {
        AmmoPack -= ClipSize;
        Clip = ClipSize;
    } else {
        Clip = AmmoPack;
        AmmoPack = 0;
    }
}
