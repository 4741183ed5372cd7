#pragma once
// The rating prompt: given how many times the game has been opened, it decides whether to
// ask the player for a rating, and asks by showing its prompt object (a dialog from content).
//
// Its rule: it asks on opening `firstPromptAt`, then again every `promptEvery` openings
// after that (0: only once). With the defaults (3, 5) it asks on openings 3, 8, 13, ...
// Openings below 1 never ask. A missing prompt object is logged and skipped.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace eng {

class RatingPrompt final : public Component {
public:
    // Scene-configured.
    Ref<GameObject> prompt;
    int firstPromptAt = 3;
    int promptEvery = 5;

    // The opening count the game passes in; whether this opening asks.
    void Init(int gameOpenCounter);
    void Dismiss();  // hides the prompt

    bool asksOn(int gameOpenCounter) const;
    int openings() const { return openings_; }
    bool asked() const { return asked_; }

private:
    int openings_ = 0;
    bool asked_ = false;
};

// Registers RatingPrompt with its fields and operations.
void registerPlatformKinds();

}  // namespace eng
