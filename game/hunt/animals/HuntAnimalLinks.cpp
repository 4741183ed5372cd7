/*
 * Passes calls from the animals on to two receivers. Mission calls look up the controller afresh
 * each time, so a controller that has gone turns them into no-ops or null results. Hunt level
 * calls go through a table of function pointers that is empty until plugHuntLevel fills it. The
 * player-dead subscriptions use a static event of the controller class and so need no controller
 * instance.
 */
#include "game/hunt/animals/HuntAnimalLinks.h"

#include "game/mission/MGameController.h"

namespace {
MGameController* controller() { return MGameController::Instance.get(); }
HuntAnimalLinks::HuntLevelPort huntLevel;
}  // namespace

eng::GameObject* HuntAnimalLinks::MissionPlayer() {
    MGameController* c = controller();
    return c ? c->player.get() : nullptr;
}

eng::GameObject* HuntAnimalLinks::MissionBloodImage() {
    MGameController* c = controller();
    return c ? c->bloodImage.get() : nullptr;
}

void HuntAnimalLinks::UpdateAnimalKilledText() {
    if (MGameController* c = controller()) c->UpdateAnimalKilledText();
}

void HuntAnimalLinks::MissoinComplete() {
    if (MGameController* c = controller()) c->MissoinComplete();
}

void HuntAnimalLinks::SubscribePlayerDead(eng::Component& owner, std::function<void()> handler) {
    MGameController::playerDead.add(owner, std::move(handler));
}

void HuntAnimalLinks::UnsubscribePlayerDead(eng::Component& owner) { MGameController::playerDead.remove(owner); }

// The whole table is replaced, so the latest port wins, and a pointer left null in it brings back
// that call's default.
void HuntAnimalLinks::plugHuntLevel(const HuntLevelPort& port) { huntLevel = port; }

bool HuntAnimalLinks::HuntLevelRunning() { return huntLevel.running && huntLevel.running(); }

void HuntAnimalLinks::HuntKill() {
    if (huntLevel.kill) huntLevel.kill();
}

bool HuntAnimalLinks::LevelFailed() { return huntLevel.failed ? huntLevel.failed() : true; }

eng::GameObject* HuntAnimalLinks::HuntBloodImage(eng::GameObject& controller) {
    return huntLevel.bloodImage ? huntLevel.bloodImage(controller) : nullptr;
}
