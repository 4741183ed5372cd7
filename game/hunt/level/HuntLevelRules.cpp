/*
 * Turns level numbers into organs, zones and animal templates, and holds the fallback steps that
 * the level controllers share. The level functions are pure lookups with no stored state, while
 * the table and player helpers log an error when content is missing and let the caller carry on.
 */
#include "game/hunt/level/HuntLevelRules.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/OperationBinding.h"

// Above level 14 the organ comes from integer division into blocks of five. For level 32, (32 -
// 15) / 5 is 3 and 3 % 3 is 0, which gives Heart; level 44 gives 29 / 5 = 5 and 5 % 3 = 2, which
// gives Brain.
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

int HuntLevelRules::templateChild(int level) {
    switch (level) {
        case 13: return 0;
        case 14: return 1;
        default: return level;
    }
}

HuntZone HuntLevelRules::zoneAsked(int level) {
    switch (level) {
        case 0: return HuntZone::Body;
        case 2: return HuntZone::Lungs;
        case 3: return HuntZone::Brain;
        case 4: return HuntZone::Heart;
        case 1:
        case 5:
        case 6:
        case 8:
        case 9: return HuntZone::Head;
        default:
            if (level >= 30 && level < 45) return HuntZone::Head;
            if (level >= 45 && level < kLevelCount) return HuntZone::Body;
            return HuntZone::None;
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
    // Without a format argument, to_chars writes the shortest text that reads back as the same
    // float, and it ignores the locale, so the decimal sign is always a point.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    return {buffer, end};
}

void HuntLevelRules::reportMissing(eng::Log& log, const char* what, int index, std::size_t size) {
    log.error(std::string(what) + ": no entry " + std::to_string(index) + " (the table has " + std::to_string(size) +
              "); using a safe default");
}

void HuntLevelRules::placePlayer(eng::GameObject& player, const std::vector<eng::Ref<eng::GameObject>>& points,
                                 int index, eng::Log& log, const char* what) {
    if (eng::GameObject* start = entry(points, index, eng::Ref<eng::GameObject>{}, log, what).get()) {
        player.transform().setPosition(start->transform().position());
        player.transform().setRotation(start->transform().rotation());
    }
    // Showing the player comes last so that it appears at the start point already, and it happens
    // even when no point was found.
    player.setActive(true);
}

eng::GameObject* HuntLevelRules::playerAt(eng::Engine& engine, const std::string& path, eng::Log& log,
                                          const char* operation) {
    eng::GameObject* player = eng::findObjectByPath(engine, path);
    if (!player) log.error(std::string(operation) + ": no object at \"" + path + "\"");
    return player;
}
