/*
 * Registers the two animation components with the global registry, binding JSON names to their
 * members and to the operations that can be called by name. The field types rely on the codecs in
 * AnimationFields.h, so that header must be included here.
 */
#include "engine/animation/AnimationKinds.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationFields.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"

namespace eng {

void registerAnimationKinds() {
    auto& registry = ComponentRegistry::global();
    // Play and Stop are overloaded, so the casts choose one: Play by name, and the Stop that takes
    // no name and clears the queue.
    registry.add<Animation>("Animation")
        .field("clips", &Animation::clips_)
        .field("clip", &Animation::defaultClip_)
        .field("playAutomatically", &Animation::playAutomatically)
        .field("animateOffscreen", &Animation::animateOffscreen)
        .op("Play", static_cast<void (Animation::*)(const std::string&)>(&Animation::Play))
        .op("PlayQueued", &Animation::PlayQueued)
        .op("Stop", static_cast<void (Animation::*)()>(&Animation::Stop));
    registry.add<Animator>("Animator")
        .field("states", &Animator::states_)
        .field("transitions", &Animator::transitions_)
        .field("defaultState", &Animator::defaultState_)
        .field("speed", &Animator::speed)
        .op("SetTrigger", &Animator::SetTrigger)
        .op("ResetTrigger", &Animator::ResetTrigger);
}

}  // namespace eng
