#pragma once
// Swaps a calm animal for its aggressive model when the player comes within
// `max_followdistance` (strictly closer; the swap happens in that frame).
//
// Every frame: Target = the object tagged "Player"; distance to it; closer than
// max_followdistance: enable the navigation agent if disabled, then InstiateAggrasiveAnimal
// (a copy of AggrasiveModel at the animal's position and rotation; the calm animal removed).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/NavMeshAgent.h"
#include "game/hunt/animals/kit/AnimalAI.h"

class ChangeAi : public eng::Component {
public:
    eng::Ref<eng::GameObject> AggrasiveModel;
    eng::Ref<eng::Transform> Target;
    eng::Ref<AnimalAI> animalAI;
    float max_followdistance = 25.0f;

    void Start() override;
    void Update() override;

    void InstiateAggrasiveAnimal();
    void OnBecameInvisible() {}

    float Distance() const { return distance; }

private:
    eng::Ref<eng::NavMeshAgent> navAgent;
    float distance = 0.0f;
    bool swapped_ = false;
};
