#pragma once
// Rules shared by the level controller, the objective typer, the HUD's result check, the
// content check and the autopilot: the one place each level rule is written.
// Levels: 0..59. Organ blocks (challenge play): 0-4 heart, 5-9 lungs, 10-14 brain, then from
// 15 upward blocks of five cycling heart, lungs, brain (15-19 heart ... 55-59 brain).
// Zones asked for in normal play (the level menu's objective line for 0..14, the typed
// objective above): 0 body, 1 head, 2 lungs, 3 brain, 4 heart, 5-6 and 8-9 head, 30-44 head,
// 45-59 body; 7 and 10-29 name none.
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace eng {
class Engine;
class GameObject;
class Log;
}  // namespace eng

enum class HuntOrgan { Heart, Lungs, Brain };
enum class HuntZone { None, Body, Head, Lungs, Brain, Heart };

struct HuntLevelRules {
    static constexpr int kLevelCount = 60;
    static constexpr int kLastBuiltLevel = 14;  // levels above are prepared level objects

    // The animal template of built level `level` (0..kLastBuiltLevel): this child of the level
    // controller's `TargetsObject`. Levels 13 and 14 take templates 0 and 1 again.
    static int templateChild(int level);
    // The body zone the normal-play objective of `level` asks the player to shoot (above);
    // None where it names none and outside 0..59.
    static HuntZone zoneAsked(int level);

    static HuntOrgan organOf(int levelIndex);
    // "HEART", "LUNGS" or "BRAIN".
    static const char* organWord(HuntOrgan organ);
    // The text form of a number as the objective and the log show it: whole values without
    // decimals ("120"), others in their shortest form ("65.2").
    static std::string numberText(float value);

    // Element `index` of a content table, or `fallback` with one error line naming `what`.
    template <class T>
    static T entry(const std::vector<T>& table, int index, T fallback, eng::Log& log, const char* what) {
        if (index >= 0 && static_cast<std::size_t>(index) < table.size()) return table[static_cast<std::size_t>(index)];
        reportMissing(log, what, index, table.size());
        return fallback;
    }
    static void reportMissing(eng::Log& log, const char* what, int index, std::size_t size);

    // The hunt and mission-level controllers' ActiveMainPlayer: `player` goes to start point
    // `index` of `points` (it stays where it is, with one line naming `what`, when there is no
    // such point) and is shown.
    static void placePlayer(eng::GameObject& player, const std::vector<eng::Ref<eng::GameObject>>& points, int index,
                            eng::Log& log, const char* what);
    // The object at `path`, or null with one error line naming `operation`.
    static eng::GameObject* playerAt(eng::Engine& engine, const std::string& path, eng::Log& log,
                                     const char* operation);
};
