#include "game/hunt/animals/HuntAnimalLinks.h"

#include "game/hunt/level/GamePlay_UI_Handler_GZ1.h"
#include "game/mission/MGameController.h"

namespace {
MGameController* controller() { return MGameController::Instance.get(); }
GamePlay_UI_Handler_GZ1* hud() { return GamePlay_UI_Handler_GZ1::instance.get(); }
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

bool HuntAnimalLinks::HuntLevelRunning() { return hud() != nullptr; }

void HuntAnimalLinks::HuntKill() { GamePlay_UI_Handler_GZ1::HuntAnimalKilled(); }

bool HuntAnimalLinks::LevelFailed() {
    GamePlay_UI_Handler_GZ1* h = hud();
    if (!h) return true;
    h->Level_Failed();
    return !h->completionScheduled();
}

eng::GameObject* HuntAnimalLinks::HuntBloodImage(eng::GameObject& controller) {
    const auto* h = controller.getComponent<GamePlay_UI_Handler_GZ1>();
    return h ? h->BloodImage.get() : nullptr;
}
