/*
 * Decides from the opening count alone whether to show the dialog, and registers the component's
 * fields and operations by name for content.
 */
#include "engine/services/RatingPrompt.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace eng {

bool RatingPrompt::asksOn(int gameOpenCounter) const {
    if (gameOpenCounter < 1 || firstPromptAt < 1 || gameOpenCounter < firstPromptAt) return false;
    // With the defaults 3 and 5, opening 13 gives 10, a multiple of 5, so it asks; opening 10
    // gives 7 and does not.
    const long since = static_cast<long>(gameOpenCounter) - firstPromptAt;
    if (since == 0) return true;
    // The test for a positive interval comes first, as a remainder by zero is undefined.
    return promptEvery > 0 && since % promptEvery == 0;
}

void RatingPrompt::Init(int gameOpenCounter) {
    openings_ = gameOpenCounter;
    // Stays true even when the prompt object turns out to be missing.
    asked_ = asksOn(gameOpenCounter);
    if (!asked_) return;
    log().write("rating prompt: asking on opening " + std::to_string(gameOpenCounter));
    if (GameObject* dialog = prompt.get()) {
        dialog->setActive(true);
    } else {
        log().error("RatingPrompt on '" + gameObject().name() + "': no prompt object; skipped");
    }
}

void RatingPrompt::Dismiss() {
    if (GameObject* dialog = prompt.get()) dialog->setActive(false);
}

void registerPlatformKinds() {
    ComponentRegistry::global()
        .add<RatingPrompt>("RatingPrompt")
        .field("prompt", &RatingPrompt::prompt)
        .field("firstPromptAt", &RatingPrompt::firstPromptAt)
        .field("promptEvery", &RatingPrompt::promptEvery)
        .op("Init", &RatingPrompt::Init)
        .op("Dismiss", &RatingPrompt::Dismiss);
}

}  // namespace eng
