/*
 * Shows an animal's health as the fill of a bar and hides the bar's parent object when it is
 * empty. ReadHealth copies the figures from AnimalAI; without that component the last ones read
 * stay in use.
 */
#include "game/hunt/animals/Change_Health_Bar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/hunt/animals/kit/AnimalAI.h"

namespace {
eng::GameObject* containerOf(const eng::Image* bar) {
    if (!bar) return nullptr;
    eng::Transform* parent = bar->transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}
}  // namespace

bool Change_Health_Bar::ReadHealth() {
    const AnimalAI* ai = getComponent<AnimalAI>();
    if (!ai) return false;
    currentHelth = ai->currentHealth;
    TotalHealth = ai->startingHealth;
    return true;
}

void Change_Health_Bar::Start() { ReadHealth(); }

void Change_Health_Bar::ChangeHealthBar() {
    eng::Image* bar = Healthbar.get();
    eng::GameObject* container = containerOf(bar);
    if (container) container->setActive(true);
    ReadHealth();
    if (!bar) return;
    // With 30 of 120 health left the fill is 0.25. The container was shown above, so it is hidden
    // again only for an empty bar.
    bar->setFillAmount(currentHelth / TotalHealth);
    // The bar holds 0..1: health below zero reads as an empty bar and hides it too.
    if (bar->fillAmount() == 0.0f && container) container->setActive(false);
}
