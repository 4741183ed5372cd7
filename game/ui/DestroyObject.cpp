/*
 * Sets the death clip's speed and schedules the removal of the object.
 */
#include "game/ui/DestroyObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

void DestroyObject::Start() {
    anim = getComponent<eng::Animation>();
    if (anim) {
        // An object without an animation is passed over silently and a missing clip is logged; the
        // removal below is scheduled in both cases.
        if (eng::AnimationState* died = anim->state("deer_died")) {
            died->speed = animationSpeed;
        } else {
            log().error("DestroyObject '" + gameObject().name() + "': its animation has no clip \"deer_died\"");
        }
    }
    engine().destroy(gameObject(), 5.0);
}
