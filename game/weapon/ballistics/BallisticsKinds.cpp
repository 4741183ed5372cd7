/*
 * Makes the bullet, look-ahead, slow-motion and bullet-camera components known to the engine by
 * name, together with their fields, operations and static values. registerBallisticsKinds fetches
 * the global component registry and the statics table and passes them to one helper per group.
 * Each helper adds a kind and chains fields and operations onto the builder it gets back.
 * Operations the builder can bind are registered directly, two-number ones go through a text
 * parser, and those that need live objects are stored with only a name and an argument count.
 */
#include "game/weapon/ballistics/BallisticsKinds.h"

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "engine/audio/AudioFields.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Statics.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/weapon/ballistics/BulletFlight.h"
#include "game/weapon/ballistics/BulletFollower.h"
#include "game/weapon/ballistics/BulletHitReceiver.h"
#include "game/weapon/ballistics/TimeManager.h"
#include "game/weapon/ballistics/bulletDetector.h"
#include "game/weapon/ballistics/bulletRayHit.h"
#include "game/weapon/ballistics/bulletRayHit1.h"
#include "game/weapon/ballistics/bulletRayHit2.h"
#include "game/weapon/ballistics/bulletRotate.h"
#include "game/weapon/ballistics/camRAy.h"
#include "game/weapon/ballistics/follow.h"
#include "game/weapon/ballistics/kit/ActionCamera.h"
#include "game/weapon/ballistics/kit/ActionPreset.h"

namespace game {
namespace {

// An operation that code calls with arguments content cannot give (a bullet, a hit receiver, a
// ray hit, a vector): `sniper kinds` lists it with its argument count, but neither content,
// scripts nor messages can call it.
template <class T>
void listOnly(eng::KindBuilder<T>& kind, const char* name, int arity) {
    // The call member stays unset, which is what separates this entry from one made by
    // twoNumberOp: it has a name and a count but nothing to run. An entry already stored under the
    // same name is replaced.
    eng::OpInfo op;
    op.name = name;
    op.arity = arity;
    kind.info().ops[name] = std::move(op);
}

// "0.01 300": two finite numbers and nothing else, or nothing.
std::optional<std::pair<float, float>> twoNumbers(const std::string& text) {
    std::istringstream in(text);
    float first = 0.0f;
    float second = 0.0f;
    // One number alone fails as surely as a word does: "0.01" leaves the second read without input
    // and gives nothing.
    if (!(in >> first >> second)) return std::nullopt;
    std::string rest;
    // A further token spoils the text, so "0.01 300 5" is refused. Trailing spaces do no harm,
    // because this read then finds nothing.
    if (in >> rest) return std::nullopt;
    // Stream readers differ on whether nan and inf count as numbers; this check keeps them out of
    // the bound method either way.
    if (!std::isfinite(first) || !std::isfinite(second)) return std::nullopt;
    return std::pair{first, second};
}

// Registers `fn(float, float)` as an operation of one text argument holding both numbers
// ("0.015 400"); any other argument does not fit (the caller reports it).
template <class T>
void twoNumberOp(eng::KindBuilder<T>& kind, const char* name, void (T::*fn)(float, float)) {
    eng::OpInfo op;
    op.name = name;
    op.arity = 1;
    // The method pointer is captured by value because the lambda outlives this call. The cast to T
    // is unchecked, so the operation must be run on a component of the kind it is stored under.
    op.call = [fn](eng::Component& c, const eng::Value& value) {
        // A value with no text form and a text that does not parse end the same way: the method is
        // not called and false goes back. The text "0.015 400" calls fn(0.015f, 400.0f) and
        // returns true.
        const std::optional<std::string> text = eng::valueAsText(value);
        const auto numbers = text ? twoNumbers(*text) : std::nullopt;
        if (numbers) (static_cast<T&>(c).*fn)(numbers->first, numbers->second);
        return numbers.has_value();
    };
    kind.info().ops[name] = std::move(op);
}

// The preset base's Initialize and the five bullet events.
template <class T>
void presetOps(eng::KindBuilder<T>& kind) {
    // Initialize is the one preset operation that can be run by name. The others need live
    // objects: Shoot takes the bullet's object, the next three take bullet, receiver and hit
    // point, and OnBulletDestroy takes the bullet, hence the counts 1, 3 and 1.
    kind.op("Initialize", &T::Initialize);
    listOnly(kind, "Shoot", 1);
    listOnly(kind, "FirstDetected", 3);
    listOnly(kind, "TargetDetected", 3);
    listOnly(kind, "TargetHited", 3);
    listOnly(kind, "OnBulletDestroy", 1);
}

// Static members go into the statics table under "Class.member" because they belong to no single
// component; the table is handed their addresses, not their values.
void registerLookAhead(eng::ComponentRegistry& kinds, eng::StaticsTable& statics) {
    kinds.add<bulletRayHit>("bulletRayHit")
        .field("firstDetecte", &bulletRayHit::firstDetecte)
        .field("runningDetect", &bulletRayHit::runningDetect)
        .op("FirstDetected", &bulletRayHit::FirstDetected)
        .op("RunningDetected", &bulletRayHit::RunningDetected)
        .op("HittingDetect", &bulletRayHit::HittingDetect);
    statics.add("bulletRayHit.Bullet_hitted", &bulletRayHit::Bullet_hitted);
    statics.add("bulletRayHit.lung_s", &bulletRayHit::lung_s);
    statics.add("bulletRayHit.Heart_s", &bulletRayHit::Heart_s);
    statics.add("bulletRayHit.brain_s", &bulletRayHit::brain_s);
    statics.add("bulletRayHit.Head_s", &bulletRayHit::Head_s);
    statics.add("bulletRayHit.Body_s", &bulletRayHit::Body_s);
    statics.addSingleton("bulletRayHit.instance", &bulletRayHit::instance);

    kinds.add<bulletRayHit1>("bulletRayHit1")
        .field("runningDetect", &bulletRayHit1::runningDetect)
        .op("RunningDetected", &bulletRayHit1::RunningDetected);
    statics.addSingleton("bulletRayHit1.instance", &bulletRayHit1::instance);
    kinds.add<bulletRayHit2>("bulletRayHit2")
        .field("hitTarget", &bulletRayHit2::hitTarget)
        .op("HittingDetect", &bulletRayHit2::HittingDetect);
    // This call gives the kind no fields or operations; it only makes the component known by its
    // name.
    kinds.add<bulletRotate>("bulletRotate");

    // The builder is kept in a variable because presetOps takes it by reference once the fields
    // are chained.
    auto aim = kinds.add<camRAy>("camRAy");
    aim.field("simpleAim", &camRAy::simpleAim)
        .field("showDistance", &camRAy::showDistance)
        .field("BodyDetectiontext", &camRAy::BodyDetectiontext)
        .field("ignoreMask", &camRAy::ignoreMask);
    presetOps(aim);
    statics.addSingleton("camRAy.instance", &camRAy::instance);
}

void registerSlowMotion(eng::ComponentRegistry& kinds, eng::StaticsTable& statics) {
    auto manager = kinds.add<TimeManager>("TimeManager");
    manager.field("slowDownFactor", &TimeManager::slowDownFactor)
        .field("slowDownLength", &TimeManager::slowDownLength)
        .field("isDriving", &TimeManager::isDriving);
    // An operation call carries a single value, and this method wants two floats, so both travel
    // in one text.
    twoNumberOp(manager, "DoSlowotion", &TimeManager::DoSlowotion);
    auto detector = kinds.add<bulletDetector>("bulletDetector");
    detector.field("ActionPresets", &bulletDetector::ActionPresets)
        .field("time", &bulletDetector::time)
        .field("folowChkSecond", &bulletDetector::folowChkSecond)
        .op("TimeReset", &bulletDetector::TimeReset)
        .op("chkFunction", &bulletDetector::chkFunction);
    twoNumberOp(detector, "slowMotionNow", &bulletDetector::slowMotionNow);
    statics.addSingleton("bulletDetector.instance", &bulletDetector::instance);
    auto lock = kinds.add<follow>("follow");
    presetOps(lock);
    // One flag serves every bullet: BulletFlight::OnDestroy sets it to false whenever a bullet's
    // object goes.
    statics.add("follow.followChk", &follow::followChk);
    auto follower = kinds.add<BulletFollower>("BulletFollower");
    follower.field("ZoomMulti", &BulletFollower::ZoomMulti);
    presetOps(follower);
}

void registerFlight(eng::ComponentRegistry& kinds) {
    // Settings and flight state are both registered, but start values given to the state do not
    // all survive. Awake overwrites initialPosition, and launch overwrites pointShoot,
    // latestPosition, initialVelocity, initialDirection, hited, firsthited and destroyed. It
    // leaves hitcount, hittedList and targetdetected alone, so values set there carry into the
    // flight: a hitcount of 10 with HitCountMax 10 makes hitCast process nothing.
    kinds.add<BulletFlight>("BulletFlight")
        .field("ParticleHit", &BulletFlight::ParticleHit)
        .field("ParticleSticky", &BulletFlight::ParticleSticky)
        .field("Damage", &BulletFlight::Damage)
        .field("DamageMethodName", &BulletFlight::DamageMethodName)
        .field("DoHitMethodName", &BulletFlight::DoHitMethodName)
        .field("MuzzleVelocity", &BulletFlight::MuzzleVelocity)
        .field("LifeTime", &BulletFlight::LifeTime)
        .field("HitForce", &BulletFlight::HitForce)
        .field("HitCountMax", &BulletFlight::HitCountMax)
        .field("DestroyWhenHit", &BulletFlight::DestroyWhenHit)
        .field("RunningRaylength", &BulletFlight::RunningRaylength)
        .field("FirstRaylength", &BulletFlight::FirstRaylength)
        .field("DetectorLength", &BulletFlight::DetectorLength)
        .field("IgnoreTag", &BulletFlight::IgnoreTag)
        .field("DestroyerTag", &BulletFlight::DestroyerTag)
        .field("lineRenderer", &BulletFlight::lineRenderer)
        .field("hited", &BulletFlight::hited)
        .field("firsthited", &BulletFlight::firsthited)
        .field("destroyed", &BulletFlight::destroyed)
        .field("actionPreset", &BulletFlight::actionPreset)
        .field("pointShoot", &BulletFlight::pointShoot)
        .field("initialPosition", &BulletFlight::initialPosition)
        .field("initialVelocity", &BulletFlight::initialVelocity)
        .field("initialDirection", &BulletFlight::initialDirection)
        .field("hittedList", &BulletFlight::hittedList)
        .field("runningmMagnitude", &BulletFlight::runningmMagnitude)
        .field("latestPosition", &BulletFlight::latestPosition)
        .field("hitcount", &BulletFlight::hitcount)
        .field("targetdetected", &BulletFlight::targetdetected);
}

void registerKit(eng::ComponentRegistry& kinds) {
    // Many of these fields are state written during a flight; BulletFollower sets lookAt,
    // followMode, actionStart and others. Preset matters when a bullet spawns: BulletFlight::Awake
    // takes it over as the preset to report to, so a later change does not reach bullets already
    // flying.
    auto camera = kinds.add<ActionCamera>("ActionCamera");
    camera.field("Preset", &ActionCamera::Preset)
        .field("cameraLength", &ActionCamera::cameraLength)
        .field("easeRate", &ActionCamera::easeRate)
        .field("lookAt", &ActionCamera::lookAt)
        .field("lookAtRoot", &ActionCamera::lookAtRoot)
        .field("followMode", &ActionCamera::followMode)
        .field("actionDuration", &ActionCamera::actionDuration)
        .field("actionStart", &ActionCamera::actionStart)
        .field("slowTimeDuration", &ActionCamera::slowTimeDuration)
        .field("slowTimeStart", &ActionCamera::slowTimeStart)
        .field("timeScaleTarget", &ActionCamera::timeScaleTarget)
        .field("timeScaleInCharge", &ActionCamera::timeScaleInCharge)
        .field("distanceMultiplier", &ActionCamera::distanceMultiplier)
        .field("cameraOffset", &ActionCamera::cameraOffset)
        .field("lookAtPosition", &ActionCamera::lookAtPosition)
        .field("collisionEnabled", &ActionCamera::collisionEnabled)
        .field("inAction", &ActionCamera::inAction)
        .field("detected", &ActionCamera::detected)
        .field("hitTarget", &ActionCamera::hitTarget)
        .field("hitPoint", &ActionCamera::hitPoint)
        .field("targetPosition", &ActionCamera::targetPosition)
        .op("setTarget", &ActionCamera::setTarget);
    // Both take a position and a flag, as the calls in BulletFollower show, so they are listed
    // only, while setTarget needs no argument and can be bound.
    listOnly(camera, "SetPosition", 2);
    listOnly(camera, "SetPositionDistance", 2);
    auto preset = kinds.add<ActionPreset>("ActionPreset");
    presetOps(preset);
    auto receiver = kinds.add<BulletHitReceiver>("BulletHitReceiver");
    // BulletFlight::hitReceiver reads the first two: ParticleHit is the effect spawned at the hit
    // point, and DecayDuration is how long that effect lives, in place of the bullet's default of
    // 7 seconds.
    receiver.field("ParticleHit", &BulletHitReceiver::ParticleHit)
        .field("DecayDuration", &BulletHitReceiver::DecayDuration)
        .field("HitSound", &BulletHitReceiver::HitSound);
    listOnly(receiver, "OnHit", 2);
}

}  // namespace

// The four groups read nothing from one another, so their order is free. The last two take only
// the component registry because they register no static values.
void registerBallisticsKinds() {
    auto& kinds = eng::ComponentRegistry::global();
    auto& statics = eng::StaticsTable::global();
    registerLookAhead(kinds, statics);
    registerSlowMotion(kinds, statics);
    registerFlight(kinds);
    registerKit(kinds);
}

}  // namespace game
