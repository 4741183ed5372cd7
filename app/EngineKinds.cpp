/*
 * Calls the registration function of each engine layer in turn. It keeps no state, so a new layer
 * joins by adding its header and its call here.
 */
#include "app/EngineKinds.h"

#include "engine/animation/AnimationKinds.h"
#include "engine/audio/AudioKinds.h"
#include "engine/camera/CameraKinds.h"
#include "engine/physics/PhysicsKinds.h"
#include "engine/render/RenderKinds.h"
#include "engine/services/RatingPrompt.h"
#include "engine/ui/UiKinds.h"

namespace app {

void registerEngineKinds() {
    eng::registerAnimationKinds();
    eng::registerAudioKinds();
    eng::registerCameraKinds();
    eng::registerPhysicsKinds();
    eng::registerPlatformKinds();
    eng::registerRenderKinds();
    eng::registerUiKinds();
}

}  // namespace app
