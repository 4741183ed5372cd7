/*
 * Turns bullet damage into an animal's alarm or death and paces its footsteps. A hit lowers hp and
 * leads either to Alert or to Die, which counts the kill in the hunt's tally or in MGameManager's.
 * Update times footsteps by the path mover's speed, and each step also looks for the player, which
 * can reach Alert without a hit. OnEnable supplies the bar's denominator and the behaviour that
 * Alert wakes, so it has to run before the first hit.
 */
#include "game/hunt/animals/DamageManager.h"

#include <glm/geometric.hpp>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/hunt/animals/AnimalBahvior.h"
#include "game/hunt/animals/HuntAnimalLinks.h"
#include "game/journal/ShotReport.h"
#include "game/mission/MGameManager.h"

int DamageManager::KilledAnimal = 0;

namespace {
constexpr float kNoticeDistance = 100.0f;

std::string healthLine(float hp) {
    std::ostringstream out;
    out << "Healt Is" << hp;
    return out.str();
}
}  // namespace

void DamageManager::OnEnable() {
    tempHP = hp;
    animalBahvior = getComponent<AnimalBahvior>();
}

void DamageManager::ApplyDamage(int damage, glm::vec3 velosity, float distance, int suffix) {
    (void)velosity;
    (void)suffix;
    if (hp <= 0.0f) return;
    distancedamage = distance;
    hp -= static_cast<float>(damage);
    // hp is not clamped, so a killing hit reports a negative remainder: 20 - 30 gives -10.
    ShotReport::damaged(static_cast<float>(damage), hp);
    log().write(healthLine(hp));
    if (hp <= 0.0f) {
        Die();
        return;
    }
    Alert();
    if (eng::GameObject* canvas = healthCanvas.get()) canvas->setActive(true);
    // With hp 100 at activation, a 30-point hit leaves 70 and fills the bar to 0.7.
    if (eng::Image* bar = healthBar.get()) bar->setFillAmount(hp / tempHP);
}

void DamageManager::ApplyDamage(int damage, glm::vec3 velosity, float distance) {
    (void)velosity;
    if (hp <= 0.0f) return;
    distancedamage = distance;
    hp -= static_cast<float>(damage);
    ShotReport::damaged(static_cast<float>(damage), hp);
    if (hp <= 0.0f) Die();
}

void DamageManager::Alert() {
    AnimalBahvior* behaviour = animalBahvior.get();
    if (!behaviour) return;
    behaviour->setEnabled(true);
    behaviour->AttackBahvior();
}

void DamageManager::Die() {
    // Zones struck later in the frame find hp <= 0 and stop; this guards direct repeats too.
    if (dead_) return;
    dead_ = true;
    ShotReport::killed(gameObject().name());
    // Removal waits for the frame's end, so the transform read below for the body is still valid.
    engine().destroy(gameObject());
    // Read once, so that the count before the body spawn and the check after it take the same
    // branch.
    const bool hunt = HuntAnimalLinks::HuntLevelRunning();
    MGameManager& record = MGameManager::Instance();
    if (!hunt) {
        record.killedAnimalCount += 1;
        HuntAnimalLinks::UpdateAnimalKilledText();
    }
    if (eng::GameObject* body = deadbody.get()) {
        engine().instantiate(*body, transform().position(), transform().rotation());
    }
    if (hunt) {
        CountHuntKill();
    } else if (record.killedAnimalCount >= record.totalAnimalToKill) {
        log().write("Mission Completed");
        HuntAnimalLinks::MissoinComplete();
    }
}

void DamageManager::CountHuntKill() { HuntAnimalLinks::HuntKill(); }

void DamageManager::Update() {
    eng::WaypointMover* mover = sm.get();
    if (!mover || mover->speed <= 0.0f) return;
    // At speed 2 and the default delay of 10, a step falls about every 5 seconds.
    tempDelay += time().deltaTime() * mover->speed;
    if (tempDelay <= footStepDelay) return;
    // The overshoot is dropped rather than carried over, so a long frame gives one step at most.
    tempDelay = 0.0f;
    if (eng::AudioSource* source = footStepAudioSource.get()) source->Play();
    CheckForPlayerDistance();
}

void DamageManager::CheckForPlayerDistance() {
    eng::GameObject* player = HuntAnimalLinks::MissionPlayer();
    if (!player) return;
    const float d = glm::distance(transform().position(), player->transform().position());
    if (d < kNoticeDistance) Alert();
}
