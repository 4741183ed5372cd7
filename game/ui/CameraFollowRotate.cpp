/*
 * Places the camera from the target's current transform, then turns it.
 */
#include "game/ui/CameraFollowRotate.h"

void CameraFollowRotate::LateUpdate() {
    eng::Transform* followed = skipped_.need(*this, target, "target");
    if (!followed) return;
    if (offsetPositionSpace == OffsetSpace::Self) {
        // transformPoint applies the target's rotation and scale to the offset as well as its
        // position.
        transform().setPosition(followed->transformPoint(offsetPosition));
    } else {
        transform().setPosition(followed->position() + offsetPosition);
    }
    if (lookAt) {
        // The direction depends on the camera's own position, so the move above must come first.
        transform().lookAt(followed->position());
    } else {
        transform().setRotation(followed->rotation());
    }
}
