/*
 * Enables a second box collider on a trigger contact; nothing here disables it again.
 */
#include "game/mission/EdgeClimbTriggerActivate.h"

void EdgeClimbTriggerActivate::OnTriggerEnter(eng::Collider& /*other*/) {
    if (eng::BoxCollider* further = skipped_.need(*this, triggerToActivate, "triggerToActivate"))
        further->setEnabled(true);
}
