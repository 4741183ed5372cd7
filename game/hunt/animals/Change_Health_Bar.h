#pragma once
// Health bar of an animal driven by the animal-AI package. ChangeHealthBar is bound to the
// package's damage notification in the scene (AnimalAI.onDamaged).
//
// Start: currentHelth and TotalHealth from the animal-AI component (current, starting health).
// ChangeHealthBar: show the bar's container (Healthbar's parent); read both values again;
// fill = currentHelth / TotalHealth; a fill of exactly 0 hides the container.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class Change_Health_Bar : public eng::Component {
public:
    eng::Ref<eng::Image> Healthbar;
    float currentHelth = 0.0f;
    float TotalHealth = 0.0f;

    void Start() override;
    void ChangeHealthBar();

private:
    bool ReadHealth();
};
