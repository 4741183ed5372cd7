#pragma once
// The first-hunt tutorial: five hint objects shown in a sequence on real time (5 s a step, so
// slow motion and pause do not stretch it). "Tutorial" is stored 1 at the last step.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class TutorialHandler : public eng::Component {
public:
    // The tutorial of the current hunt scene; empty once that scene is gone.
    static eng::Ref<TutorialHandler> instsnce;

    std::vector<eng::Ref<eng::GameObject>> TutorialObjects;  // scene-configured: hints 0..4

    void Awake() override;
    void Start() override;
    // The hint sequence; the HUD starts it by name when the objective is confirmed.
    eng::Routine Tutorialss();

private:
    void show(std::size_t hint, bool visible);
};
