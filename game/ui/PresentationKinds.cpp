/*
 * Ties the names used for component kinds, fields and operations to the C++ classes and members of
 * this folder. registerPresentationKinds fetches the global registry and passes it to two helpers,
 * one for mostly timed effects and one for effects on other scene objects. Private working state,
 * such as timers and the list of hidden covers, is not registered.
 */
#include "game/ui/PresentationKinds.h"

#include "engine/core/ComponentRegistry.h"
#include "game/ui/AutoType.h"
#include "game/ui/CameraFollowRotate.h"
#include "game/ui/CloudMovement.h"
#include "game/ui/CoverWhileShown.h"
#include "game/ui/DestroyObject.h"
#include "game/ui/EnableAfterTime.h"
#include "game/ui/FollowCameraWaterSwitch.h"
#include "game/ui/LinkedActivation.h"
#include "game/ui/LookAtPlayer.h"
#include "game/ui/RandomActivation.h"
#include "game/ui/RandomActivationRectangle.h"
#include "game/ui/SliderAutoHide.h"
#include "game/ui/camoff.h"
#include "game/ui/destroyAfter.h"
#include "game/ui/fillerimg.h"
#include "game/ui/fillimage.h"

namespace game {

namespace {

// The strings are separate from the C++ identifiers: renaming a member leaves its registered name
// as it was, and changing a string changes the name under which the member is found.
void registerTimedEffects(eng::ComponentRegistry& registry) {
    registry.add<AutoType>("AutoType")
        .field("letterPause", &AutoType::letterPause)
        .field("StartTime", &AutoType::StartTime)
        .field("guiText", &AutoType::guiText)
        .field("message1", &AutoType::message1)
        .op("TypeText", &AutoType::TypeText);
    // AutoHide takes no settings, as its 5 s are fixed in the routine; only the operation is
    // registered.
    registry.add<SliderAutoHide>("SliderAutoHide").op("AutoHide", &SliderAutoHide::AutoHide);
    registry.add<fillimage>("fillimage")
        .field("image", &fillimage::image)
        .field("ItemsToDisable", &fillimage::ItemsToDisable);
    registry.add<fillerimg>("fillerimg").field("img", &fillerimg::img);
    registry.add<EnableAfterTime>("EnableAfterTime")
        .field("obj", &EnableAfterTime::obj)
        .op("EnableIT", &EnableAfterTime::EnableIT);
    registry.add<destroyAfter>("destroyAfter").field("destroyTime", &destroyAfter::destroyTime);
    // A value given for anim does not last: Start overwrites it with the object's own animation.
    registry.add<DestroyObject>("DestroyObject")
        .field("anim", &DestroyObject::anim)
        .field("animationSpeed", &DestroyObject::animationSpeed);
    // The operation has the same name that camoff::Start passes to invoke, so keep the two alike.
    registry.add<camoff>("camoff").op("Off", &camoff::Off);
}

void registerSceneEffects(eng::ComponentRegistry& registry) {
    registry.add<LinkedActivation>("LinkedActivation").field("native", &LinkedActivation::native);
    registry.add<CoverWhileShown>("CoverWhileShown").field("covers", &CoverWhileShown::covers);
    // No fields are needed, since the component finds its controller through
    // MGameController::Instance.
    registry.add<FollowCameraWaterSwitch>("FollowCameraWaterSwitch");
    registry.add<LookAtPlayer>("LookAtPlayer").field("target", &LookAtPlayer::target);
    registry.add<CloudMovement>("CloudMovement")
        .field("cloud1", &CloudMovement::cloud1)
        .field("cloud2", &CloudMovement::cloud2)
        .field("speed", &CloudMovement::speed);
    registry.add<CameraFollowRotate>("CameraFollowRotate")
        .field("target", &CameraFollowRotate::target)
        .field("offsetPosition", &CameraFollowRotate::offsetPosition)
        .field("offsetPositionSpace", &CameraFollowRotate::offsetPositionSpace)
        .field("lookAt", &CameraFollowRotate::lookAt);
    registry.add<RandomActivation>("RandomActivation").field("waitTime", &RandomActivation::waitTime);
    // waitTime is declared in the base class, so the plain expression has the type float
    // RandomActivation::*. The cast turns it into a pointer to a member of the derived class,
    // matching the kind being registered.
    registry.add<RandomActivationRectangle>("RandomActivationRectangle")
        .field("waitTime", static_cast<float RandomActivationRectangle::*>(&RandomActivationRectangle::waitTime));
}

}  // namespace

// Call this before anything looks these kinds up by name.
void registerPresentationKinds() {
    auto& registry = eng::ComponentRegistry::global();
    registerTimedEffects(registry);
    registerSceneEffects(registry);
}

}  // namespace game
