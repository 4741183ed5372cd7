#pragma once
// The animal-AI package, as small as the game needs: a health pool with a damage
// notification, and for the aggressive setting a strike on the player.
//
//   startingHealth   health at spawn (currentHealth takes it at Awake when not set above 0)
//   TakeDamage(d)    currentHealth -= d (operation "TakeDamage", also reached by the bullet's
//                    "ApplyDamage" message); then `onDamaged` fires (content binds
//                    Change_Health_Bar.ChangeHealthBar to it). At 0 or below the package's
//                    animal is dead: the component removes itself (CheckAIWorking then removes
//                    the object) and later damage is ignored.
//   aggression 3     every frame the object tagged `playerTag` within `attackRange` is struck
//                    once per `attackPeriod` seconds of game time (the first at once):
//                    DamageCharacter.ApplyDamage(attackDamage) when it has one.
// Other aggression settings never strike.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/OperationBinding.h"

class AnimalAI : public eng::Component {
public:
    static constexpr int kAggressive = 3;

    float startingHealth = 100.0f;
    float currentHealth = 0.0f;
    int aggression = 0;
    float attackDamage = 10.0f;
    float attackRange = 2.0f;   // metres
    float attackPeriod = 1.5f;  // seconds of game time between strikes
    std::string playerTag = "Player";
    std::vector<eng::OperationBinding> onDamaged;

    void Awake() override;
    void Update() override;

    void TakeDamage(float damage);
    bool IsDead() const { return dead_; }

private:
    void Strike(eng::GameObject& player);

    double nextStrike_ = 0.0;
    bool dead_ = false;
};
