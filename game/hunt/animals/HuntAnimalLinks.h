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
    // The hunt level builds on the animals: its HUD plugs these in as soon as one is made.
    // Unplugged (no HUD yet): no level runs, a kill counts nothing, a failure is taken, no
    // blood image.
    struct HuntLevelPort {
        bool (*running)() = nullptr;
        void (*kill)() = nullptr;
        bool (*failed)() = nullptr;
        eng::GameObject* (*bloodImage)(eng::GameObject& controller) = nullptr;
    };
    static void plugHuntLevel(const HuntLevelPort& port);

    static bool HuntLevelRunning();
    // Counts one hunt kill and runs the HUD's result check.
    static void HuntKill();
    // The HUD's failure; false when the level's outcome was already a completion (then the
    // failure is not taken). Without a hunt HUD: true.
    static bool LevelFailed();
    // The hunt HUD's blood image, from the HUD on `controller` (the "GameController" object).
    static eng::GameObject* HuntBloodImage(eng::GameObject& controller);
};
