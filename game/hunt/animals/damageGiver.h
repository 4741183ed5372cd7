#pragma once
// The dog's bite collider: touching the player shows the hunt HUD's blood image for 1 s of
// game time and takes 10 health from the player's DamageCharacter.
//
// Start: DamageImage = the BloodImage of the hunt HUD on the object tagged "GameController"
// (kept as set in the scene, with one error line, when there is none). On trigger contact with an object tagged
// "Player": DamageImage on; HideImage after 1 s; DamageCharacter.ApplyDamage(10) when the
// player has one. Removal logs "Script was destroyed".
// `DamageToGive`, `HitFx` and `DamageHealth` are content only: the bite always takes 10.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class damageGiver : public eng::Component {
public:
    int DamageToGive = 0;
    eng::Ref<eng::GameObject> DamageImage;
    eng::Ref<eng::GameObject> HitFx;
    int DamageHealth = 10;

    static constexpr float kBiteDamage = 10.0f;

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnDestroy() override;

    void HideImage();
};
