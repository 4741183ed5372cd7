#pragma once
// Where the animals meet the mission and the hunt level: every call into the mission
// controller, the mission player and the hunt HUD goes through here, and each one is skipped
// when its controller does not exist (a hunt level has no mission controller, a mission has
// no hunt HUD).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class HuntAnimalLinks {
public:
    // ---- mission (MGameController.Instance) ----
    static eng::GameObject* MissionPlayer();
    static eng::GameObject* MissionBloodImage();
    static void UpdateAnimalKilledText();
    static void MissoinComplete();
    // The mission's player-dead event, held by `owner`: the subscription dies with it.
    static void SubscribePlayerDead(eng::Component& owner, std::function<void()> handler);
    static void UnsubscribePlayerDead(eng::Component& owner);

    // ---- hunt level (GamePlay_UI_Handler_GZ1.instance) ----
    static bool HuntLevelRunning();
    // Counts one hunt kill and runs the HUD's result check.
    static void HuntKill();
    // The HUD's failure; false when the level's outcome was already a completion (then the
    // failure is not taken). Without a hunt HUD: true.
    static bool LevelFailed();
    // The hunt HUD's blood image, from the HUD on `controller` (the "GameController" object).
    static eng::GameObject* HuntBloodImage(eng::GameObject& controller);
};
