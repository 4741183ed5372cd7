/*
 * Picks the target once in Start, then reads its position each frame.
 */
#include "game/ui/LookAtPlayer.h"

#include "engine/core/GameObject.h"
#include "game/mission/MGameController.h"

void LookAtPlayer::Start() {
    MGameController* controller = MGameController::Instance.get();
    // target is replaced only when a player is found; otherwise a target set in the scene stays in
    // use.
    if (controller && controller->player) {
        target = &controller->player->transform();
    } else {
        skipped_.report(*this, "mission player (MGameController.Instance.player)");
    }
}

void LookAtPlayer::Update() {
    if (target) transform().lookAt(target->position());
}
