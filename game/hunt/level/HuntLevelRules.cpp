#include "game/hunt/level/HuntLevelRules.h"

#include <charconv>

#include "engine/core/Log.h"

HuntOrgan HuntLevelRules::organOf(int levelIndex) {
    if (levelIndex <= kLastBuiltLevel) {
        if (levelIndex <= 4) return HuntOrgan::Heart;
        if (levelIndex <= 9) return HuntOrgan::Lungs;
        return HuntOrgan::Brain;
    }
    switch (((levelIndex - 15) / 5) % 3) {
        case 0: return HuntOrgan::Heart;
        case 1: return HuntOrgan::Lungs;
        default: return HuntOrgan::Brain;
    }
}

const char* HuntLevelRules::organWord(HuntOrgan organ) {
    switch (organ) {
        case HuntOrgan::Heart: return "HEART";
        case HuntOrgan::Lungs: return "LUNGS";
        default: return "BRAIN";
    }
}

std::string HuntLevelRules::numberText(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    return {buffer, end};
}

void HuntLevelRules::reportMissing(eng::Log& log, const char* what, int index, std::size_t size) {
    log.error(std::string(what) + ": no entry " + std::to_string(index) + " (the table has " + std::to_string(size) +
              "); using a safe default");
}
