/*
 * Keeps the requests the game makes of its host as state and log lines, leaving the acting to
 * others. An address is checked against a scheme list before the installed handler gets it, and
 * quit only raises a flag. Both quality setters end in the same clamp, which keeps the level a
 * valid index into the names.
 */
#include "engine/services/Platform.h"

#include <algorithm>
#include <cstdio>

#include "engine/net/AddressScheme.h"

namespace eng {

namespace {
// A refused address is shown escaped and clipped: it may hold line breaks or direction marks
// that would change how the log reads.
std::string forLog(std::string_view address) {
    constexpr std::size_t kShown = 160;
    std::string out;
    for (const char c : address.substr(0, kShown)) {
        const auto u = static_cast<unsigned char>(c);
        // Only printable ASCII passes as it is; a line feed becomes \x0a, so the 160-byte limit
        // counts input bytes, not output characters.
        if (u >= 0x20 && u < 0x7f) {
            out += c;
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(u));
        out += escaped;
    }
    if (address.size() > kShown) out += "...";
    return out;
}
}  // namespace

Platform::Platform(Engine& engine) : engine_(engine), platform_(buildPlatform()) {}

bool Platform::openAddress(std::string_view address) {
    const std::string problem = addressProblem(address, {"http", "https", "market", "itms-apps"});
    if (!problem.empty()) {
        engine_.log().error("open address refused: " + problem + ": '" + forLog(address) + "'");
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
    const int clamped = std::clamp(level, 0, top);
    if (clamped != level) {
        engine_.log().error("quality level " + std::to_string(level) + " is outside 0.." + std::to_string(top) +
                            "; using " + std::to_string(clamped));
    }
    qualityLevel_ = clamped;
}

void Platform::setQualityNames(std::vector<std::string> names, int level) {
    // With no names the top level would be -1, leaving no valid range to clamp to.
    if (names.empty()) {
        engine_.log().error("quality level names: the list is empty; keeping the current ones");
        return;
    }
    qualityNames_ = std::move(names);
    // Must follow the swap, so the clamp uses the new list: two names and level 3 give level 1.
    setQualityLevel(level);
}

}  // namespace eng
