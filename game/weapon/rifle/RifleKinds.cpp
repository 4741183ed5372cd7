/*
 * Binds text names to the rifle components' types, fields and operations and to two statics of
 * Gun, so that scenes and scripts can reach them by name. registerRifleKinds is the one entry
 * point: it fetches the global tables and passes them to a helper per group of components. Each
 * helper adds a kind, then hangs names on the builder it gets back. Operations that take a 2D
 * vector go through vec2Op, which parses their text argument before the call. Nothing here runs
 * the rifle itself.
 */
#include "game/weapon/rifle/RifleKinds.h"

#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioFields.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Statics.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Terrain.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/weapon/ballistics/TimeManager.h"
#include "game/weapon/rifle/CamAndWeapAnims.h"
#include "game/weapon/rifle/CameraLookSc.h"
#include "game/weapon/rifle/FPSInputController.h"
#include "game/weapon/rifle/Gun.h"
#include "game/weapon/rifle/ThermalCamView.h"
#include "game/weapon/rifle/fireOn.h"
#include "game/weapon/rifle/kit/FPSLookController.h"
#include "game/weapon/rifle/kit/RifleHandler.h"
#include "game/weapon/rifle/kit/SmoothFollow.h"

namespace game {
namespace {

// A 2D vector given by name as text: "x y", "x, y" or "(x, y)", two finite numbers.
std::optional<glm::vec2> vec2FromText(std::string text) {
    // Separators become blanks, so one stream read handles the different spellings: "(1.5, -2)"
    // turns into " 1.5  -2 " and yields x 1.5, y -2. A comma never counts as a decimal sign: "1,5"
    // gives x 1, y 5. The text is a by-value copy, so the caller's string keeps its commas.
    for (char& c : text) {
        if (c == ',' || c == '(' || c == ')') c = ' ';
    }
    std::istringstream in(text);
    glm::vec2 v{0.0f};
    if (!(in >> v.x >> v.y)) return std::nullopt;
    // Anything left after the second number refuses the whole text: "1 2 3" leaves "3" and gives
    // nothing, rather than quietly dropping a value.
    std::string rest;
    if (in >> rest) return std::nullopt;
    // Gun::OffsetAdjust adds the result onto Offset, so a single infinite or NaN part would stay
    // in the sum and spoil the direction of later bullets.
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return std::nullopt;
    return v;
}

// Registers `fn(glm::vec2)` as an operation of one text argument read by vec2FromText; a text
// that is not two numbers does not fit (the caller reports it).
template <class T>
void vec2Op(eng::KindBuilder<T>& kind, const std::string& name, void (T::*fn)(glm::vec2)) {
    eng::OpInfo op;
    op.name = name;
    op.arity = 1;
    // The cast to T is unchecked. It holds because the operation is stored under T's own kind, so
    // the component handed in has to be one of that kind. On false the member function has not
    // been called and the component is unchanged.
    op.call = [fn](eng::Component& c, const eng::Value& value) {
        const std::optional<std::string> text = eng::valueAsText(value);
        const std::optional<glm::vec2> v = text ? vec2FromText(*text) : std::nullopt;
        if (v) (static_cast<T&>(c).*fn)(*v);
        return v.has_value();
    };
    // Stored by exact name: an operation already listed under this name on the same kind is
    // replaced.
    kind.info().ops[name] = std::move(op);
}

// Only the scene-configured half of the rifle is named here; running state such as gunState,
// timefire and the current bullet stays out of reach by name. Renaming a member breaks the build
// at its line, but a changed string still compiles and shows up only when something looks for the
// old name.
void registerGunFields(eng::KindBuilder<Gun>& gun) {
    // Clip and AmmoIn are counted apart. With Clip 30 and AmmoIn 1 a bolt-action rifle fires 31
    // shots before it asks for a reload, a semi-automatic one 30, because its shot takes from Clip
    // directly. BoltTime belongs below 0.9: the bolt cycle ends past that point, possibly before a
    // later ejection time is seen.
    gun.field("Active", &Gun::Active)
        .field("Bullets", &Gun::Bullets)
        .field("Shell", &Gun::Shell)
        .field("ShellSpawn", &Gun::ShellSpawn)
        .field("NormalCamera", &Gun::NormalCamera)
        .field("FireRate", &Gun::FireRate)
        .field("KickPower", &Gun::KickPower)
        .field("ZoomFOVLists", &Gun::ZoomFOVLists)
        .field("IndexZoom", &Gun::IndexZoom)
        .field("Offset", &Gun::Offset)
        .field("CooldownTime", &Gun::CooldownTime)
        .field("BoltTime", &Gun::BoltTime)
        .field("HideGunWhileZooming", &Gun::HideGunWhileZooming)
        .field("SoundGunFire", &Gun::SoundGunFire)
        .field("SoundBoltStart", &Gun::SoundBoltStart)
        .field("SoundBoltEnd", &Gun::SoundBoltEnd)
        .field("SoundReloadStart", &Gun::SoundReloadStart)
        .field("SoundReloadEnd", &Gun::SoundReloadEnd)
        .field("MouseSensitive", &Gun::MouseSensitive)
        .field("Zooming", &Gun::Zooming)
        .field("SemiAuto", &Gun::SemiAuto)
        .field("InfinityAmmo", &Gun::InfinityAmmo)
        .field("BulletNum", &Gun::BulletNum)
        .field("Spread", &Gun::Spread)
        .field("Clip", &Gun::Clip)
        .field("ClipSize", &Gun::ClipSize)
        .field("AmmoIn", &Gun::AmmoIn)
        .field("AmmoPack", &Gun::AmmoPack)
        .field("IdlePose", &Gun::IdlePose)
        .field("ShootPose", &Gun::ShootPose)
        .field("ReloadPose", &Gun::ReloadPose)
        .field("BoltPose", &Gun::BoltPose)
        .field("fovTemp", &Gun::fovTemp)
        .field("crossHairOwnUse", &Gun::crossHairOwnUse)
        .field("simpleAim", &Gun::simpleAim)
        .field("mainSlider", &Gun::mainSlider)
        .field("time", &Gun::time);
}

// followCam decides whether the rifle has a bullet view at all: while it is empty, spawnBullet
// sends a locked last shot off like any other.
void registerBulletViewFields(eng::KindBuilder<Gun>& gun) {
    gun.field("followCam", &Gun::followCam)
        .field("gunCam", &Gun::gunCam)
        .field("firstGun", &Gun::firstGun)
        .field("gunHideParts", &Gun::gunHideParts)
        .field("followCamEndPosition", &Gun::followCamEndPosition)
        .field("followInitialPosition", &Gun::followInitialPosition)
        .field("fireGlow", &Gun::fireGlow)
        .field("tempChk", &Gun::tempChk);
}

// Zoom only flips the scoped flag, while ZoomButton and ZoomButton1 also set the slider and swap
// the overlays. In sliderValue a value of 0.15 truncates to level 0 yet still counts as scoped,
// being above zero. GunParts does not switch the main camera off; startBulletView does that before
// starting it.
void registerGunOps(eng::KindBuilder<Gun>& gun) {
    // spawnBullet passes the name "bulletOn" to its delayed invoke, so keep the two spellings
    // alike.
    gun.op("SetActive", &Gun::SetActive)
        .op("Shoot", &Gun::Shoot)
        .op("Reload", &Gun::Reload)
        .op("Zoom", &Gun::Zoom)
        .op("ZoomToggle", &Gun::ZoomToggle)
        .op("ZoomDelta", &Gun::ZoomDelta)
        .op("ZoomButton", &Gun::ZoomButton)
        .op("ZoomButton1", &Gun::ZoomButton1)
        .op("sliderValue", &Gun::sliderValue)
        .op("bulletOn", &Gun::bulletOn)
        .op("GunParts", &Gun::GunParts)
        .op("CamReset", &Gun::CamReset);
    vec2Op(gun, "OffsetAdjust", &Gun::OffsetAdjust);
}

// camDetachChk is declared by the base class, so its entry reaches the same flag the bullet
// detection sets and LateUpdate clears.
void registerGun(eng::ComponentRegistry& kinds, eng::StaticsTable& statics) {
    auto gun = kinds.add<Gun>("Gun");
    registerGunFields(gun);
    registerBulletViewFields(gun);
    registerGunOps(gun);
    statics.addSingleton("Gun.instance", &Gun::instance);
    statics.add("Gun.camDetachChk", &Gun::camDetachChk);
}

void registerInput(eng::ComponentRegistry& kinds) {
    kinds.add<FPSInputController>("FPSInputController")
        .field("controller", &FPSInputController::controller)
        .field("walkSpeed", &FPSInputController::walkSpeed)
        .field("sprintSpeed", &FPSInputController::sprintSpeed)
        .field("gravity", &FPSInputController::gravity)
        .field("groundCheck", &FPSInputController::groundCheck)
        .field("groundDistance", &FPSInputController::groundDistance)
        .field("groundMask", &FPSInputController::groundMask)
        .field("fpsWeapon", &FPSInputController::fpsWeapon)
        .field("sprintState", &FPSInputController::sprintState)
        .field("walkAndIdleState", &FPSInputController::walkAndIdleState)
        .field("footStepAudioSource", &FPSInputController::footStepAudioSource)
        .field("footStepsClips", &FPSInputController::footStepsClips)
        .field("terrain", &FPSInputController::terrain)
        .op("FrameCheck", &FPSInputController::FrameCheck);
}

// Case matters here: "fPSInputController" is a field of CamAndWeapAnims, "FPSInputController" a
// kind of its own.
void registerViews(eng::ComponentRegistry& kinds) {
    kinds.add<CamAndWeapAnims>("CamAndWeapAnims")
        .field("camPosAnim", &CamAndWeapAnims::camPosAnim)
        .field("camAngleAnim", &CamAndWeapAnims::camAngleAnim)
        .field("weapPosAnim", &CamAndWeapAnims::weapPosAnim)
        .field("weapAngleAnim", &CamAndWeapAnims::weapAngleAnim)
        .field("mainWeaponCamera", &CamAndWeapAnims::mainWeaponCamera)
        .field("fpsWeaponCamera", &CamAndWeapAnims::fpsWeaponCamera)
        .field("isIdle", &CamAndWeapAnims::isIdle)
        .field("isWalk", &CamAndWeapAnims::isWalk)
        .field("fPSInputController", &CamAndWeapAnims::fPSInputController)
        .field("anim", &CamAndWeapAnims::anim);
    kinds.add<ThermalCamView>("ThermalCamView").field("NormalCam", &ThermalCamView::NormalCam);
    kinds.add<fireOn>("fireOn").field("bullet", &fireOn::bullet).op("fire", &fireOn::fire);
}

// The spellings are uneven, such as "backBut" beside "backbuLook" or "bodyFun" beside "MagFun",
// and have to be copied exactly.
void registerInspection(eng::ComponentRegistry& kinds) {
    kinds.add<CameraLookSc>("CameraLookSc")
        .field("backBut", &CameraLookSc::backBut)
        .field("mag", &CameraLookSc::mag)
        .field("scope", &CameraLookSc::scope)
        .field("body", &CameraLookSc::body)
        .field("muzzle", &CameraLookSc::muzzle)
        .field("backbuLook", &CameraLookSc::backbuLook)
        .field("magLook", &CameraLookSc::magLook)
        .field("scopeLook", &CameraLookSc::scopeLook)
        .field("bodyLook", &CameraLookSc::bodyLook)
        .field("muzzleLook", &CameraLookSc::muzzleLook)
        .field("targetPos", &CameraLookSc::targetPos)
        .field("targetLook", &CameraLookSc::targetLook)
        .field("gun", &CameraLookSc::gun)
        .field("rotate", &CameraLookSc::rotate)
        .field("horizontalValue", &CameraLookSc::horizontalValue)
        .field("speed", &CameraLookSc::speed)
        .op("ButtFun", &CameraLookSc::ButtFun)
        .op("bodyFun", &CameraLookSc::bodyFun)
        .op("MagFun", &CameraLookSc::MagFun)
        .op("scopeFun", &CameraLookSc::scopeFun)
        .op("MuzzleFun", &CameraLookSc::MuzzleFun)
        .op("Back", &CameraLookSc::Back);
}

void registerKit(eng::ComponentRegistry& kinds) {
    kinds.add<FPSLookController>("FPSLookController")
        .field("weaponCamera", &FPSLookController::weaponCamera)
        .field("cameraPivot", &FPSLookController::cameraPivot)
        .field("lookSpeed", &FPSLookController::lookSpeed)
        .field("kickReturn", &FPSLookController::kickReturn)
        .field("swayAmount", &FPSLookController::swayAmount)
        .field("pitchLimit", &FPSLookController::pitchLimit)
        .field("offsetReturn", &FPSLookController::offsetReturn)
        .op("HideGun", &FPSLookController::HideGun);
    // The builder is kept in a variable because vec2Op takes it by non-const reference after the
    // chain. Several operations share their names with Gun's, but ZoomAdjust and SwitchGun exist
    // only on the handler, ZoomToggle and ZoomDelta only on the rifle.
    auto handler = kinds.add<RifleHandler>("RifleHandler");
    handler.field("Guns", &RifleHandler::Guns)
        .field("CurrentGun", &RifleHandler::CurrentGun)
        .field("HandlerCamera", &RifleHandler::HandlerCamera)
        .field("ZoomSlider", &RifleHandler::ZoomSlider)
        .op("Shoot", &RifleHandler::Shoot)
        .op("Zoom", &RifleHandler::Zoom)
        .op("ZoomButton", &RifleHandler::ZoomButton)
        .op("ZoomButton1", &RifleHandler::ZoomButton1)
        .op("sliderValue", &RifleHandler::sliderValue)
        .op("ZoomAdjust", &RifleHandler::ZoomAdjust)
        .op("Reload", &RifleHandler::Reload)
        .op("SwitchGun", &RifleHandler::SwitchGun);
    vec2Op(handler, "OffsetAdjust", &RifleHandler::OffsetAdjust);
    // On the follow camera, GunParts enables this component once the bullet is under way and
    // CamReset disables it again.
    kinds.add<SmoothFollow>("SmoothFollow")
        .field("target", &SmoothFollow::target)
        .field("distance", &SmoothFollow::distance)
        .field("height", &SmoothFollow::height)
        .field("damping", &SmoothFollow::damping);
}

}  // namespace

// Nothing registers itself at program start, so these names exist only after this call; it has to
// come before the first lookup of a rifle kind. No helper uses what another one added.
void registerRifleKinds() {
    auto& kinds = eng::ComponentRegistry::global();
    registerGun(kinds, eng::StaticsTable::global());
    registerInput(kinds);
    registerViews(kinds);
    registerInspection(kinds);
    registerKit(kinds);
}

}  // namespace game
