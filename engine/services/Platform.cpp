/*
 * Holds the platform facts and requests that game code reads or raises, reporting refusals and
 * corrections through the engine log. An address passes a scheme check before it reaches the
 * installed handler, and a quit request just raises a flag for the loop to poll.
 */
#include "engine/services/Platform.h"

#include <algorithm>

#include "engine/net/AddressScheme.h"

namespace eng {

Platform::Platform(Engine& engine) : engine_(engine), platform_(buildPlatform()) {}

bool Platform::openAddress(std::string_view address) {
    const std::string problem = addressProblem(address, {"http", "https", "market", "itms-apps"});
    if (!problem.empty()) {
        engine_.log().error("open address refused: " + problem + ": '" + std::string(address) +
                            "'");
        return false;
    }
    engine_.log().write("open address: " + std::string(address));
    if (addressHandler_) addressHandler_(std::string(address));
    return true;
}

void Platform::quit() {
    engine_.log().write("quit requested");
    quitRequested_ = true;
}

void Platform::setQualityLevel(int level) {
    const int top = qualityLevelCount() - 1;
    // Clamping needs top to be at least 0, which holds because setQualityNames refuses an empty
    // list. With four names, level 7 becomes 3 and -1 becomes 0.
    const int clamped = std::clamp(level, 0, top);
    if (clamped != level) {
        engine_.log().error("quality level " + std::to_string(level) + " is outside 0.." +
                            std::to_string(top) + "; using " + std::to_string(clamped));
    }
    qualityLevel_ = clamped;
}

void Platform::setQualityNames(std::vector<std::string> names, int level) {
    if (names.empty()) {
        engine_.log().error("quality level names: the list is empty; keeping the current ones");
        return;
    }
    qualityNames_ = std::move(names);
    // Runs after the swap so the level is clamped against the new list's size.
    setQualityLevel(level);
}

}  // namespace eng
