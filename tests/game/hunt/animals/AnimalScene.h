#pragma once
// A tiny island for the animal tests: an engine with the animal and mission kinds registered,
// statics reset, and builders for a mission (controller, player, blood image) and a mission
// animal (health, behaviour, path mover, animator, health bar).
#include <string>

#include <glm/vec3.hpp>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/hunt/animals/AnimalBahvior.h"
#include "game/hunt/animals/AnimalWaypointMover.h"
#include "game/hunt/animals/DamageManager.h"
#include "game/hunt/level/GamePlay_UI_Handler_GZ1.h"
#include "game/mission/MGameController.h"
#include "game/mission/MPlayerHealth.h"

namespace animals_test {

inline constexpr double kFrame = 1.0 / 50;

struct MissionAnimal {
    eng::GameObject* root = nullptr;
    DamageManager* health = nullptr;
    AnimalBahvior* behaviour = nullptr;
    AnimalWaypointMover* mover = nullptr;
    eng::Animator* anim = nullptr;
    eng::GameObject* canvas = nullptr;
    eng::Image* bar = nullptr;
};

struct Mission {
    MGameController* controller = nullptr;
    eng::GameObject* player = nullptr;
    MPlayerHealth* playerHealth = nullptr;
    eng::GameObject* blood = nullptr;
};

// The hunt HUD of a hunt level, on an object tagged "GameController", with its failure panel
// and blood image. Level index 0 in normal mode, `target` kills to win.
struct HuntLevel {
    GamePlay_UI_Handler_GZ1* hud = nullptr;
    eng::GameObject* failed = nullptr;
    eng::GameObject* blood = nullptr;
};

class AnimalScene {
public:
    AnimalScene();
    ~AnimalScene();
    AnimalScene(const AnimalScene&) = delete;
    AnimalScene& operator=(const AnimalScene&) = delete;

    eng::Engine engine;

    eng::GameObject& object(const std::string& name, glm::vec3 position = glm::vec3(0.0f));
    // A mission controller whose player stands at `playerAt`; `target` kills complete it.
    Mission mission(glm::vec3 playerAt, int target = 5);
    // A mission animal walking a straight path from `at` along +x at `pathSpeed`.
    HuntLevel huntLevel(int target);
    MissionAnimal animal(const std::string& name, glm::vec3 at, float pathSpeed = 2.0f);
    eng::AudioService& audio() { return engine.service<eng::AudioService>(); }
    void frames(int count, double seconds = kFrame) { engine.runFrames(count, seconds); }
};

}  // namespace animals_test
