#pragma once
// The mission success panel. Each time it becomes active it pays MGameManager.reward into
// "Coins" and opens the next mission when the finished one was the furthest open (so showing
// it twice pays twice); mission 1 also asks for a review (the InAppReview on this object).
#include "engine/core/Component.h"

class MissionSuccessPanel : public eng::Component {
public:
    void OnEnable() override;
    void NextButton();
    void Restart();
    void GoHome();
};
