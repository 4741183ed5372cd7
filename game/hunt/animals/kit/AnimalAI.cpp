/*
 * Keeps an animal's health and, for the aggressive setting, times its strikes on the player.
 */
#include "game/hunt/animals/kit/AnimalAI.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/hunt/animals/DamageCharacter.h"

void AnimalAI::Awake() {
    if (currentHealth <= 0.0f) currentHealth = startingHealth;
}

void AnimalAI::TakeDamage(float damage) {
    if (dead_) return;
    currentHealth -= damage;
    // Listeners run before the death test, so the killing hit notifies them too, and they may read
    // a health below zero.
    eng::invokeAll(onDamaged, engine(), {}, "AnimalAI on '" + gameObject().name() + "'");
    if (currentHealth > 0.0f) return;
    dead_ = true;
    engine().destroy(*this);
}

void AnimalAI::Update() {
    if (aggression != kAggressive || dead_) return;
    eng::GameObject* player = engine().findWithTag(playerTag);
    if (!player) return;
    const float d = glm::distance(transform().position(), player->transform().position());
    if (d > attackRange || time().time() < nextStrike_) return;
    // The next strike is timed from this one, so time spent out of range never builds up a burst
    // of strikes.
    nextStrike_ = time().time() + static_cast<double>(attackPeriod);
    Strike(*player);
}

void AnimalAI::Strike(eng::GameObject& player) {
    if (auto* character = player.getComponent<DamageCharacter>()) character->ApplyDamage(attackDamage);
}
