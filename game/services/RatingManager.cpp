/*
 * Saves the raised opening count before passing it to the prompt, so a missing prompt does not
 * stop the counting.
 */
#include "game/services/RatingManager.h"

#include <limits>

#include "engine/store/Prefs.h"
#include "game/state/StoreKeys.h"

void RatingManager::Start() {
    const int stored = eng::Prefs::getInt(StoreKeys::gameOpenCounter, 0);
    // Holding at the maximum avoids signed overflow.
    const int n = stored == std::numeric_limits<int>::max() ? stored : stored + 1;
    eng::Prefs::setInt(StoreKeys::gameOpenCounter, n);
    if (eng::RatingPrompt* prompt = skips_.need(*this, rateGame, "rateGame")) prompt->Init(n);
}
