#pragma once
// Counts the game's openings: when it first starts, "gameOpenCounter" goes up by one (0 when
// absent) and the new count is handed to the rating prompt's Init, which decides whether to
// ask. A count already at the largest 32-bit value stays there.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SkippedRefs.h"
#include "engine/services/RatingPrompt.h"

class RatingManager : public eng::Component {
public:
    eng::Ref<eng::RatingPrompt> rateGame;  // scene-configured

    void Start() override;

private:
    eng::SkippedRefs skips_;
};
