/*
 * Watches the distance to the player and, once it is short enough, puts another model in this
 * animal's place. The player is looked up again on each frame until the swap, so one that appears
 * after Start is still noticed.
 */
#include "game/hunt/animals/ChangeAi.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {
eng::Transform* findPlayer(eng::Engine& engine) {
    eng::GameObject* player = engine.findWithTag("Player");
    return player ? &player->transform() : nullptr;
}
}  // namespace

void ChangeAi::Start() {
    navAgent = getComponent<eng::NavMeshAgent>();
    if (!animalAI) animalAI = getComponent<AnimalAI>();
    Target = findPlayer(engine());
}

void ChangeAi::Update() {
    if (swapped_) return;
    Target = findPlayer(engine());
    if (!Target) return;
    distance = glm::distance(transform().position(), Target->position());
    if (distance >= max_followdistance) return;
    if (eng::NavMeshAgent* agent = navAgent.get(); agent && !agent->enabled()) agent->setEnabled(true);
    InstiateAggrasiveAnimal();
}

void ChangeAi::InstiateAggrasiveAnimal() {
    // Set before the model is checked, so a missing model is logged once rather than on every
    // frame, and no second copy can be spawned.
    swapped_ = true;
    eng::GameObject* model = AggrasiveModel.get();
    if (!model) {
        // Without its aggressive model the calm animal stays rather than vanish.
        log().error("ChangeAi on '" + gameObject().name() + "': AggrasiveModel is not set; the animal stays calm");
        return;
    }
    engine().instantiate(*model, transform().position(), transform().rotation());
    engine().destroy(gameObject());
}
