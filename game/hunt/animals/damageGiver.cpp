/*
 * Turns trigger contact with the player into damage and a short flash of the blood image. Start
 * replaces DamageImage only when the hunt HUD supplies one, so a scene-set image serves as the
 * fallback. The damage does not depend on an image being there.
 */
#include "game/hunt/animals/damageGiver.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/hunt/animals/DamageCharacter.h"
#include "game/hunt/animals/HuntAnimalLinks.h"

void damageGiver::Start() {
    eng::GameObject* controller = engine().findWithTag("GameController");
    eng::GameObject* blood = controller ? HuntAnimalLinks::HuntBloodImage(*controller) : nullptr;
    if (blood) {
        DamageImage = blood;
        return;
    }
    log().error("damageGiver on '" + gameObject().name() +
                "': no hunt HUD blood image on an object tagged \"GameController\"; DamageImage stays as set");
}

void damageGiver::OnTriggerEnter(eng::Collider& other) {
    eng::GameObject& touched = other.gameObject();
    if (!touched.compareTag("Player")) return;
    if (eng::GameObject* image = DamageImage.get()) image->setActive(true);
    // Every contact schedules its own hide, so a second touch 0.6 s after the first sees the image
    // hidden 0.4 s later by the first call.
    invoke("HideImage", 1.0);
    if (auto* character = touched.getComponent<DamageCharacter>()) character->ApplyDamage(kBiteDamage);
}

void damageGiver::HideImage() {
    if (eng::GameObject* image = DamageImage.get()) image->setActive(false);
}

void damageGiver::OnDestroy() { log().write("Script was destroyed"); }
